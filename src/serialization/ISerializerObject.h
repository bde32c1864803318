#ifndef ISERIALIZEROBJECT_H
#define ISERIALIZEROBJECT_H

#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

// Field container of one stored element; the storage format supplies the implementation.
class ISerializerObject
{
public:
    virtual ~ISerializerObject();

    virtual void addField(const QString &n_name, const QVariant &n_value) = 0;
    virtual void addFields(const QHash<QString, QVariant> &n_fields) = 0;
    virtual QVariant getFieldValue(const QString &n_name) const = 0;
    virtual QHash<QString, QVariant> getFieldsHash() const = 0;

    // Orders containers by the text of their "id" field, so writers emit children stably.
    static bool lessThan(
        QSharedPointer<ISerializerObject> n_first, QSharedPointer<ISerializerObject> n_second);

    static const QString ATTRIBUTE_NAME_ID;
    static const QString ATTRIBUTE_NAME_SHORT_NAME;
    static const QString ATTRIBUTE_NAME_DESCRIPTION;
    static const QString ATTRIBUTE_NAME_AUTHOR;
    static const QString ATTRIBUTE_NAME_GUID;
    static const QString ATTRIBUTE_NAME_INTENAL_INFO;
    static const QSet<QString> MANDATORY_FIELDS_SET;
};

#endif // ISERIALIZEROBJECT_H
