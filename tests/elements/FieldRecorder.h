#ifndef FIELDRECORDER_H
#define FIELDRECORDER_H

#include "ISerializerObject.h"
#include "ISerializerRelationsStorage.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>

// In-memory field container: keeps every field in the order it was added, and reads back
// as the model-file containers do (an absent or empty field is an invalid value).
class FieldRecorder : public ISerializerObject
{
public:
    void addField(const QString &n_name, const QVariant &n_value) override
    {
        // A name added twice appears twice here, while the hash keeps only the last value.
        order.append(n_name);
        // Values are kept as text, so 7 reads back as the string "7".
        fields.insert(n_name, n_value.toString());
    }
    void addFields(const QHash<QString, QVariant> &n_fields) override
    {
        QStringList names = n_fields.keys();
        // Hash order is unspecified, so sorting makes the recorded order repeatable. Names
        // differing only in case compare equal, and their relative order is not fixed.
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        for (const QString &name : names) {
            addField(name, n_fields.value(name));
        }
    }
    QVariant getFieldValue(const QString &n_name) const override
    {
        const QString text = fields.value(n_name);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    QHash<QString, QVariant> getFieldsHash() const override
    {
        QHash<QString, QVariant> result;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            // The internal-info field is left out of the hash but can still be read by name.
            if (it.key() != ATTRIBUTE_NAME_INTENAL_INFO) {
                result.insert(it.key(), getFieldValue(it.key()));
            }
        }
        return result;
    }

    QStringList order;
    QHash<QString, QString> fields;
};

// In-memory relations container made of FieldRecorders.
class RelationsRecorder : public ISerializerRelationsStorage
{
public:
    void addField(const QString &, const QVariant &) override { }
    void addFields(const QHash<QString, QVariant> &) override { }
    QVariant getFieldValue(const QString &) const override { return QVariant(); }
    QHash<QString, QVariant> getFieldsHash() const override { return {}; }
    void addRelations(const QList<QSharedPointer<ISerializerObject>> &n_relations) override
    {
        ++addRelationsCalls;
        // Replaces the earlier list instead of extending it; the counter shows whether the
        // relations came in one call.
        relations = n_relations;
    }
    QList<QSharedPointer<ISerializerObject>> getRelations() const override { return relations; }
    void loadFromFile(QFile &) override { }
    void loadFromString(const QString &) override { }
    void saveToFile(QFile &) const override { }
    QString saveToString() const override { return QString(); }
    QSharedPointer<ISerializerObject> getRelationPrototype() const override
    {
        // A new recorder for each call, so loaded relations do not share fields.
        return QSharedPointer<FieldRecorder>::create();
    }

    int addRelationsCalls = 0;
    QList<QSharedPointer<ISerializerObject>> relations;
};

#endif // FIELDRECORDER_H
