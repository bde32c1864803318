/*
 * Stands in for a real serializer by keeping what a class writes in public lists and hashes, which
 * a test can inspect or fill beforehand. A class asks the class container for prototypes, fills
 * them and hands them back in groups; reading returns the same groups. Nested classes use further
 * containers of the same type, so a whole tree stays in memory.
 */
#ifndef FAKECLASSSERIALIZER_H
#define FAKECLASSSERIALIZER_H

#include "ISerializerClass.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// In-memory field containers: they record what a class writes, in order, and hand it back
// when the class reads. The file operations are not used by a class.
class FakeObjectSerializer : public ISerializerObject
{
public:
    void addField(const QString &n_name, const QVariant &n_value) override
    {
        // The order list grows on each write while the hash keeps one value per name: writing "a"
        // twice leaves two entries here and only the last value in the hash.
        fieldOrder.append(n_name);
        fields.insert(n_name, n_value);
    }
    void addFields(const QHash<QString, QVariant> &n_fields) override
    {
        // QHash has no defined iteration order, so the recorded order of fields passed together
        // must not be relied on.
        for (auto it = n_fields.cbegin(); it != n_fields.cend(); ++it)
            addField(it.key(), it.value());
    }
    // An unknown name gives an invalid QVariant and raises no error.
    QVariant getFieldValue(const QString &n_name) const override { return fields.value(n_name); }
    QHash<QString, QVariant> getFieldsHash() const override { return fields; }

    QStringList fieldOrder;
    QHash<QString, QVariant> fields;
};

// Records field names and group names in one shared call list, so a test can check how single
// fields and whole groups follow each other.
class FakeClassSerializer : public ISerializerClass
{
public:
    typedef QList<QSharedPointer<ISerializerObject>> Objects;

    void addField(const QString &n_name, const QVariant &n_value) override
    {
        calls.append(n_name);
        fields.insert(n_name, n_value);
    }
    void addFields(const QHash<QString, QVariant> &n_fields) override
    {
        for (auto it = n_fields.cbegin(); it != n_fields.cend(); ++it)
            addField(it.key(), it.value());
    }
    QVariant getFieldValue(const QString &n_name) const override { return fields.value(n_name); }
    QHash<QString, QVariant> getFieldsHash() const override { return fields; }

    void addOwnParameters(const Objects &n_parameters) override
    {
        calls.append("parameters");
        // The group is replaced, not extended: a second call drops the first list, though the call
        // list shows both calls.
        parameters = n_parameters;
    }
    void addOwnRules(const Objects &n_rules) override
    {
        calls.append("rules");
        rules = n_rules;
    }
    void addOwnConstraints(const Objects &n_constraints) override
    {
        calls.append("constraints");
        constraints = n_constraints;
    }
    void addOwnClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes) override
    {
        calls.append("classes");
        classes = n_classes;
    }
    Objects getOwnParameters() const override { return parameters; }
    Objects getOwnRules() const override { return rules; }
    Objects getOwnConstraints() const override { return constraints; }
    QList<QSharedPointer<ISerializerClass>> getOwnClasses() const override { return classes; }
    void loadFromFile(QFile &) override { }
    void loadFromString(const QString &) override { }
    void saveToFile(QFile &) const override { }
    QString saveToString() const override { return QString(); }
    // Each prototype call creates a new empty container, so filling one element cannot overwrite
    // another. The container is not remembered here; it becomes part of the data only when passed
    // back in a group.
    QSharedPointer<ISerializerObject> getParameterPrototype() const override
    {
        return QSharedPointer<FakeObjectSerializer>::create();
    }
    QSharedPointer<ISerializerObject> getRulePrototype() const override
    {
        return QSharedPointer<FakeObjectSerializer>::create();
    }
    QSharedPointer<ISerializerObject> getConstraintPrototype() const override
    {
        return QSharedPointer<FakeObjectSerializer>::create();
    }
    QSharedPointer<ISerializerClass> getClassPrototype() const override
    {
        return QSharedPointer<FakeClassSerializer>::create();
    }

    // Holds field names as well as the markers "parameters", "rules", "constraints" and "classes",
    // so a field with one of these names would look like a group.
    QStringList calls;
    QHash<QString, QVariant> fields;
    Objects parameters;
    Objects rules;
    Objects constraints;
    QList<QSharedPointer<ISerializerClass>> classes;
};

#endif // FAKECLASSSERIALIZER_H
