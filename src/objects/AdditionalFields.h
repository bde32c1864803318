/*
 * Declares a copyable set of QVariant values in which a name occurs at most once; the hash is
 * private, so changes pass through methods that check the name first.
 */
#ifndef ADDITIONALFIELDS_H
#define ADDITIONALFIELDS_H

#include <QHash>
#include <QString>
#include <QVariant>

// Free-form named values of an element that are kept through a load and a save.
class AdditionalFields
{
public:
    AdditionalFields() = default;
    AdditionalFields(const AdditionalFields &n_other) = default;
    AdditionalFields &operator=(const AdditionalFields &n_other) = default;

    void addAdditionalField(const QString &n_additionalFieldName, const QVariant &n_value);
    void addAdditionalFields(const QHash<QString, QVariant> &n_fields);
    void setAdditionalFieldValue(const QString &n_allowedField, const QVariant &n_value);
    QVariant getAdditionalField(const QString &n_name) const;
    bool containAdditionalField(const QString &n_name) const;
    // Returned by value: changing the result leaves the object as it was.
    QHash<QString, QVariant> getAdditionalFields() const;
    void deleteAdditionalField(const QString &n_allowedField);
    void deleteFromHash(const QString &n_allowedField);
    void clearAdditionalFields();

private:
    // Adding never overwrites an entry here; setAdditionalFieldValue is the way to replace a
    // value.
    QHash<QString, QVariant> m_additionalFields;
};

#endif // ADDITIONALFIELDS_H
