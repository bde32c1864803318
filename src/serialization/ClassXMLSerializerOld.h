/*
 * Represents one class of the tree and, through its child classes, everything below it. Its state
 * lies in two groups of hashes: the own ones say what belongs to the class itself, the all ones
 * also take in what descendants contribute. A load fills them from one SectionIndex that the
 * classes of the tree share by pointer. The order of calls is the constructor with the id of the
 * top class, setRelations(), then a load method or setXMLObject(), and after that the getters.
 */
#ifndef CLASSXMLSERIALIZEROLD_H
#define CLASSXMLSERIALIZEROLD_H

#include "ISerializerClass.h"
#include "ObjectXMLSerializer.h"
#include "ObjectXmlSerializerOld.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

// Reader of one class of the older flat format. The root reader rebuilds the whole class tree
// from the flat sections and places every parameter, rule and constraint in a class.
class ClassXMLSerializerOld : public ISerializerClass
{
public:
    static const QString TAG_NAME_ROOT;
    static const QString ROOT_ID;
    static const QString TAG_NAME_PARAMETERS;
    static const QString TAG_NAME_RULES;
    static const QString TAG_NAME_CONSTRAINTS;
    static const QString TAG_NAME_CLASSES;
    static const QString TAG_NAME_PARAMETER;
    static const QString TAG_NAME_RULE;
    static const QString TAG_NAME_CONSTRAINT;
    static const QString TAG_NAME_CLASS;
    static const QString ATTRIBUTE_NAME_CLASS_LEVEL_UID;
    static const QString ATTRIBUTE_NAME_CLASS_LEVEL_NAME;
    static const QString ATTRIBUTE_NAME_CLASS_CHILDS;
    static const QString ATTRIBUTE_NAME_CLASS_INTERNAL_RULES;
    static const QString ATTRIBUTE_NAME_RULE_INIT_ID;
    static const QString ATTRIBUTE_NAME_RULE_RESULT_ID;

    // Keyed by object id, so one id occurs at most once. Rules and constraints are held through
    // the same pointer type as parameters, although a load creates them as ObjectXmlSerializerOld.
    typedef QHash<QString, QSharedPointer<ObjectXMLSerializer>> ObjectsHash;
    typedef QHash<QString, QSharedPointer<ClassXMLSerializerOld>> ClassesHash;

    ClassXMLSerializerOld(const QString &n_classId, const QDomDocument &n_document);
    ~ClassXMLSerializerOld() override;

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

    // These make objects visible to the class without making it their owner; addOwnClasses() uses
    // them to take over a child's contents.
    virtual void addAllParameters(const QList<QSharedPointer<ISerializerObject>> &n_parameters);
    virtual void addAllRules(const QList<QSharedPointer<ISerializerObject>> &n_rules);
    virtual void addAllConstraints(const QList<QSharedPointer<ISerializerObject>> &n_constraints);
    virtual void addAllClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes);
    virtual QList<QSharedPointer<ISerializerObject>> getAllParameters() const;
    virtual QList<QSharedPointer<ISerializerObject>> getAllRules() const;
    virtual QList<QSharedPointer<ISerializerObject>> getAllConstraints() const;
    virtual QList<QSharedPointer<ISerializerClass>> getAllClasses() const;
    virtual QDomElement getXMLObject() const;
    // Starting point for an element that is already parsed; both load methods end here.
    virtual void setXMLObject(QDomElement &n_rootElement);

    // Each rule or constraint is matched with its relation while the tree is built, so relations
    // set after a load have no effect on it.
    void setRelations(const QList<QSharedPointer<ISerializerObject>> &n_relations);
    static QDomElement getNodesByTagsNames(const QDomElement &n_element, const QString &n_tagName);

    void readRootParameters();
    void readInternalRules();
    void readInternalConstraints();
    // In the overloads below, the ones taking an entry build and store one object, while the ones
    // taking an id first find the matching entries.
    void addChildParameter(const QDomElement &n_entry);
    void addChildParameter(const QString &n_id);
    void addChildsParameters(const QStringList &n_ids);
    void addChildRule(const QDomElement &n_entry);
    void addChildRule(const QString &n_id);
    void addChildsRules(const QStringList &n_ids);
    void addChildConstraint(const QDomElement &n_entry);
    void addChildConstraint(const QString &n_id);
    void addChildsConstraints(const QStringList &n_ids);
    void readRootRules();
    void readRootConstraint();

private:
    // The flat sections read once per tree. Every class of the tree looks entries up here
    // instead of walking the sections again, so reading stays close to linear in the file.
    struct SectionIndex
    {
        // A rule or constraint with its links already split, so testing it against a class needs
        // no more attribute parsing. parameterIds lists the initId parts, followed for rules by
        // the resultId parts.
        struct LinkedEntry
        {
            QDomElement element;
            QString id;
            QStringList parameterIds;
        };
        // The numbers in the hashes below are positions in these vectors, so entries may be
        // appended but not removed or reordered.
        QVector<QDomElement> classes;
        // The vector above keeps repeated entries too, but the positions here and in
        // classesByLevel point to the first entry of each id.
        QHash<QString, int> firstClassById;
        QHash<QString, QVector<int>> classesByLevel;
        QVector<QDomElement> parameters;
        QHash<QString, QVector<int>> parametersById;
        QVector<LinkedEntry> rules;
        // A rule is filed once, under the first of its parameterIds, however many parameters it
        // uses.
        QHash<QString, QVector<int>> rulesByFirstParameter;
        QVector<LinkedEntry> constraints;
        QHash<QString, QVector<int>> constraintsByFirstParameter;
    };

    // The entries of a flat section, in document order.
    QVector<QDomElement> sectionEntries(const QString &n_sectionTag) const;
    // Not const, because the first call builds the index and stores it.
    const SectionIndex &index();
    static QVector<int> candidates(
        const QHash<QString, QVector<int>> &n_byFirstParameter, const ObjectsHash &n_parameters);
    // n_ancestorIds is the path from the starting class down to the parent, used to stop cycles
    // and excessive depth.
    void buildTree(const QStringList &n_ancestorIds);
    QSharedPointer<ObjectXmlSerializerOld> relationEntryFor(
        const QDomElement &n_entry, const QString &n_methodName) const;
    QSharedPointer<ObjectXmlSerializerOld> makeRuleContainer(const QDomElement &n_entry) const;
    QSharedPointer<ObjectXmlSerializerOld> makeConstraintContainer(
        const QDomElement &n_entry) const;
    void warnUnplaced();

    // Must be set before the first call of index(), which searches for the sections below it.
    QDomElement m_rootElement;
    // The target is const because parents and children share it, and a change made by one class
    // would reach the others.
    QSharedPointer<const SectionIndex> m_index;
    // Whatever enters the own hashes of parameters, rules and constraints is also put into their
    // all counterparts.
    ObjectsHash m_ownParameters;
    ObjectsHash m_ownRules;
    ObjectsHash m_ownConstraints;
    // Decides which rules and constraints this class can take, so it has to be complete before
    // they are read.
    ObjectsHash m_allParameters;
    ObjectsHash m_allRules;
    ObjectsHash m_allConstraints;
    ClassesHash m_ownClasses;
    ClassesHash m_allClasses;
    // Keeps the attributes of the class itself, including the id that buildTree() starts from.
    QSharedPointer<ObjectXMLSerializer> m_classFields;
    QHash<QString, QSharedPointer<ISerializerObject>> m_relations;
    QDomDocument m_document;
};

#endif // CLASSXMLSERIALIZEROLD_H
