#ifndef FIELDCONTAINER_H
#define FIELDCONTAINER_H

#include "ISerializerObject.h"

#include <QList>
#include <QPair>
#include <QStringList>

// In-memory field container: keeps every field in the order it was added, and reads
// back as the file containers do (an absent or empty text is an invalid value).
class FieldContainer : public ISerializerObject
{
public:
    FieldContainer() = default;
    FieldContainer(std::initializer_list<QPair<QString, QString>> n_fields)
    {
        for (const auto &field : n_fields)
            addField(field.first, field.second);
    }

    void addField(const QString &n_name, const QVariant &n_value) override
    {
        m_order.removeAll(n_name);
        m_order.append(n_name);
        m_fields.insert(n_name, n_value);
    }

    void addFields(const QHash<QString, QVariant> &n_fields) override
    {
        QStringList names = n_fields.keys();
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        for (const QString &name : names)
            addField(name, n_fields.value(name));
    }

    QVariant getFieldValue(const QString &n_name) const override
    {
        const QVariant value = m_fields.value(n_name);
        return value.toString().isEmpty() ? QVariant() : QVariant(value.toString());
    }

    QHash<QString, QVariant> getFieldsHash() const override
    {
        QHash<QString, QVariant> result;
        for (const QString &name : m_order) {
            if (name != ISerializerObject::ATTRIBUTE_NAME_INTENAL_INFO)
                result.insert(name, getFieldValue(name));
        }
        return result;
    }

    QStringList names() const { return m_order; }
    QString text(const QString &n_name) const { return m_fields.value(n_name).toString(); }

private:
    QStringList m_order;
    QHash<QString, QVariant> m_fields;
};

#endif // FIELDCONTAINER_H
