/*
 * Describes a container for one class as a node of a tree: it inherits the fields of
 * ISerializerObject and adds lists of parameters, rules, constraints and nested classes. Child
 * classes have this same interface, so the tree can be walked recursively through getOwnClasses.
 */
#ifndef ISERIALIZERCLASS_H
#define ISERIALIZERCLASS_H

#include "ISerializerObject.h"

#include <QList>

class QFile;

// Container of one class of the tree with the containers of its own elements and children.
class ISerializerClass : public ISerializerObject
{
public:
    ~ISerializerClass() override;

    // The lists hold shared pointers, so copying a list shares the containers in it and does not
    // duplicate them.
    virtual void addOwnParameters(const QList<QSharedPointer<ISerializerObject>> &n_parameters) = 0;
    virtual void addOwnRules(const QList<QSharedPointer<ISerializerObject>> &n_rules) = 0;
    virtual void addOwnConstraints(const QList<QSharedPointer<ISerializerObject>> &n_constraints)
        = 0;
    virtual void addOwnClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes) = 0;
    virtual QList<QSharedPointer<ISerializerObject>> getOwnParameters() const = 0;
    virtual QList<QSharedPointer<ISerializerObject>> getOwnRules() const = 0;
    virtual QList<QSharedPointer<ISerializerObject>> getOwnConstraints() const = 0;
    virtual QList<QSharedPointer<ISerializerClass>> getOwnClasses() const = 0;
    virtual void loadFromFile(QFile &n_file) = 0;
    virtual void loadFromString(const QString &n_string) = 0;
    virtual void saveToFile(QFile &n_file) const = 0;
    virtual QString saveToString() const = 0;
    // The prototype getters return children by interface type, so calling code need not name a
    // concrete container class.
    virtual QSharedPointer<ISerializerObject> getParameterPrototype() const = 0;
    virtual QSharedPointer<ISerializerObject> getRulePrototype() const = 0;
    virtual QSharedPointer<ISerializerObject> getConstraintPrototype() const = 0;
    virtual QSharedPointer<ISerializerClass> getClassPrototype() const = 0;
};

#endif // ISERIALIZERCLASS_H
