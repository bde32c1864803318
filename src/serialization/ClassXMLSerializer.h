/*
 * Declares a serializer that reads and changes a class directly in a QDom tree, for callers that
 * know it only as an ISerializerClass. An instance starts with an empty class element ready to be
 * filled, and loading or setXMLObject() turns it to another element. Items come from the prototype
 * methods, get their fields, and are then handed to the matching adding method.
 */
#ifndef CLASSXMLSERIALIZER_H
#define CLASSXMLSERIALIZER_H

#include "ISerializerClass.h"

#include <QDomDocument>
#include <QDomElement>

// Container of one class of a format "2.0" file: the class element and its four sections.
class ClassXMLSerializer : public ISerializerClass
{
public:
    static const QString TAG_NAME_PARAMETER;
    static const QString TAG_NAME_RULE;
    static const QString TAG_NAME_CONSTRAINT;
    static const QString TAG_NAME_CLASS;
    static const QString TAG_NAME_PARAMETERS;
    static const QString TAG_NAME_RULES;
    static const QString TAG_NAME_CONSTRAINTS;
    static const QString TAG_NAME_CLASSES;

    explicit ClassXMLSerializer(const QDomDocument &n_document);
    ~ClassXMLSerializer() override;

    void addField(const QString &n_name, const QVariant &n_value) override;
    void addFields(const QHash<QString, QVariant> &n_fields) override;
    QVariant getFieldValue(const QString &n_name) const override;
    QHash<QString, QVariant> getFieldsHash() const override;

    void addOwnParameters(const QList<QSharedPointer<ISerializerObject>> &n_parameters) override;
    void addOwnRules(const QList<QSharedPointer<ISerializerObject>> &n_rules) override;
    void addOwnConstraints(const QList<QSharedPointer<ISerializerObject>> &n_constraints) override;
    void addOwnClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes) override;
    QList<QSharedPointer<ISerializerObject>> getOwnParameters() const override;
    QList<QSharedPointer<ISerializerObject>> getOwnRules() const override;
    QList<QSharedPointer<ISerializerObject>> getOwnConstraints() const override;
    QList<QSharedPointer<ISerializerClass>> getOwnClasses() const override;

    void loadFromFile(QFile &n_file) override;
    void loadFromString(const QString &n_string) override;
    void saveToFile(QFile &n_file) const override;
    QString saveToString() const override;

    QSharedPointer<ISerializerObject> getParameterPrototype() const override;
    QSharedPointer<ISerializerObject> getRulePrototype() const override;
    QSharedPointer<ISerializerObject> getConstraintPrototype() const override;
    QSharedPointer<ISerializerClass> getClassPrototype() const override;

    // Returns a handle to the live element, not a copy: a parent class appends it to its own tree,
    // and changes made through it change this object.
    virtual QDomElement getXMLObject() const;
    // Switches this object to n_element and finds its sections anew; what was added before stays
    // with the old element.
    virtual void setXMLObject(QDomElement &n_element);

private:
    void loadOwnParameters();
    void loadOwnRules();
    void loadOwnConstraints();
    void loadOwnClasses();

    QList<QSharedPointer<ISerializerObject>> readSection(
        const QDomElement &n_section, const QString &n_itemTag, const QString &n_methodName) const;

    // The four section handles must point below m_classElement, so whatever replaces it has to
    // look them up again. A handle is null when the element has no such section.
    QDomElement m_classElement;
    QDomElement m_parametersElement;
    QDomElement m_rulesElement;
    QDomElement m_constraintsElement;
    QDomElement m_classesElement;
    // Declared last, so it is initialized after the element handles; that is why the constructor
    // creates the elements in its body and not in its initializer list.
    QDomDocument m_document;
};

#endif // CLASSXMLSERIALIZER_H
