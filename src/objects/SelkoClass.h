/*
 * Declares the tree node through which a model's parameters, rules, constraints and nested classes
 * are added, found, moved, removed, copied, checked and stored. What a class holds is recorded
 * twice: in hashes of what it owns directly, and in wider sets that cover its whole subtree. A
 * change to what one class owns therefore has to reach its own wider sets and those of each
 * ancestor, which is why adding and removing come in own, all and in-parent variants. Links
 * between elements are a separate matter: the relations storage is handed in at construction, and
 * a copy is given its storage as an argument.
 */
#ifndef SELKOCLASS_H
#define SELKOCLASS_H

#include "BaseObjectParent.h"
#include "ISerializableClass.h"
#include "ModelIntegrity.h"
#include "SelkoSingleClass.h"

#include <QEnableSharedFromThis>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>

// These types are only named inside smart pointers and references here, so forward declarations
// are enough. A source file that dereferences one of the pointers must include the full header of
// that type.
class ConstraintModel;
class ISerializerClass;
class ParameterModel;
class RelationModel;
class RelationsStorage;
class RuleModel;

// A node of a model's class tree. It owns its direct child classes and its own
// parameters, rules and constraints; its inherited containers are its "all" sets: its
// own elements together with those of every descendant. A class is always made inside
// a QSharedPointer, since it hands itself to the elements and classes it adopts.
class SelkoClass : public SelkoSingleClass,
                   public BaseObjectParent,
                   public ISerializableClass,
                   public QEnableSharedFromThis<SelkoClass>
{
public:
    typedef QSharedPointer<SelkoClass> SelkoClassPtr;
    // A SelkoClassPtr converts to this type implicitly but not the other way round, so code that
    // receives it can call const methods only.
    typedef QSharedPointer<const SelkoClass> SelkoClassConstPtr;
    typedef QSharedPointer<ParameterModel> ParameterPtr;
    typedef QSharedPointer<RuleModel> RulePtr;
    typedef QSharedPointer<ConstraintModel> ConstraintPtr;
    typedef QSharedPointer<RelationModel> RelationPtr;

    // How many levels of classes a tree holds below its top class at the most. Every way a tree
    // grows (adding a class, moving one, loading a file) refuses to go deeper, and the reader of
    // model files takes every document such a tree is written as (XmlDocumentReader).
    static constexpr int MAX_CLASS_DEPTH = 255;

    // No constructor can hand out a shared pointer to the new object: QEnableSharedFromThis is
    // filled in only once a QSharedPointer takes the object over, and until then sharedFromThis()
    // gives null. Work that needs such a pointer, such as adopting children, has to wait until
    // after construction.
    SelkoClass(const QString &n_id, QSharedPointer<RelationsStorage> n_relationsStorage);
    explicit SelkoClass(QSharedPointer<RelationsStorage> n_relationsStorage);
    ~SelkoClass() override;

    SelkoObjectType getObjectTypeById(const QString &n_id) const override;
    void deleteRelationPtr(RelationPtr n_relationPtr) override;

    virtual void addParameter(ParameterPtr n_parameterPtr);
    virtual void addRule(RulePtr n_rulePtr);
    virtual void addConstraint(ConstraintPtr n_constrPtr);
    void load(const ISerializerClass &n_object) override;
    void save(ISerializerClass &n_object) const override;
    // The parent link of a child and the entry in its parent's m_ownClasses record the same fact
    // from two ends. Changing one without the other leaves a tree that reads differently upwards
    // and downwards.
    void setParent(SelkoClassPtr n_parent) override;
    void removeParent() override;
    // This and saveClassAttribute are a virtual pair. A subclass that stores an extra attribute
    // has to override both, or what it writes is not read back.
    virtual void loadClassAttributes(const ISerializerClass &n_object);
    virtual void saveClassAttribute(ISerializerClass &n_object) const;

    // Look-ups
    SelkoClassPtr getClassById(const QString &n_id);
    SelkoClassPtr getOwnClassById(const QString &n_id) const;
    bool classContains(const QString &n_id) const;
    bool isChild(ParameterPtr n_parameterPtr) const;
    bool isChild(RulePtr n_rulePtr) const;
    bool isChild(ConstraintPtr n_constrPtr) const;
    bool isChild(SelkoClassPtr n_classPtr) const;

    int getOwnClassesCount() const;
    // Counts the whole subtree, not just direct children: if A owns B and C, and B owns D, then A
    // has 2 own classes and 3 in all.
    int getAllClassesCount() const;
    int getOwnParametersCount() const;
    int getOwnRulesCount() const;
    int getOwnConstraintsCount() const;
    // The hash getters return by value, so a caller may loop over the result while the tree
    // changes, and inserting into it does not alter the class. The pointers inside still lead to
    // the live objects.
    QHash<QString, SelkoClassPtr> getOwnClassesHash() const;
    QHash<QString, SelkoClassPtr> getAllClassesHash() const;
    QHash<QString, ParameterPtr> getOwnParametersHash() const;
    QHash<QString, RulePtr> getOwnRulesHash() const;
    QHash<QString, ConstraintPtr> getOwnConstraintsHash() const;
    // A QSet of shared pointers compares addresses, not ids. Two distinct objects with the same id
    // both stay in a set, while a hash keyed by id keeps one of them.
    QSet<SelkoClassPtr> getOwnClassesSet() const;
    QSet<SelkoClassPtr> getAllClassesSet() const;
    QSet<ParameterPtr> getOwnParametersSet() const;
    QSet<RulePtr> getOwnRulesSet() const;
    QSet<ConstraintPtr> getOwnConstraintsSet() const;

    SelkoClassPtr getTemplateClass() const;
    void setTemplateClass(SelkoClassPtr n_templateClass);
    int getRelationsCount() const;
    bool isRelationExist(const QString &n_id) const;

    // Adding elements and classes
    void addParameterToOwn(ParameterPtr n_parameterPtr);
    void addRuleToOwn(RulePtr n_rulePtr);
    void addConstraintToOwn(ConstraintPtr n_constrPtr);
    void addParameterToAll(ParameterPtr n_parameterPtr);
    void addRuleToAll(RulePtr n_rulePtr);
    void addConstraintToAll(ConstraintPtr n_constrPtr);
    void addParameterToAllInParent(ParameterPtr n_parameterPtr);
    void addRuleToAllInParent(RulePtr n_rulePtr);
    void addConstraintToAllInParent(ConstraintPtr n_constrPtr);
    void addParametersOnlyToAll(const QSet<ParameterPtr> &n_parameters);
    void addRulesOnlyToAll(const QSet<RulePtr> &n_rules);
    void addConstraintsOnlyToAll(const QSet<ConstraintPtr> &n_constraints);
    void addParametersToAll(const QSet<ParameterPtr> &n_parameters);
    static void addParametersToAllinParent(
        SelkoClassPtr n_class, const QSet<ParameterPtr> &n_parameters);
    static void addRulesToAllInParent(SelkoClassPtr n_class, const QSet<RulePtr> &n_rules);
    static void addConstraintsToAllInParent(
        SelkoClassPtr n_class, const QSet<ConstraintPtr> &n_constraints);

    void addClass(SelkoClassPtr n_childClass);
    void addClassToAll(SelkoClassPtr n_childClass);
    void addClassToAllInParent(SelkoClassPtr n_childClass);
    static void addClassesToAllinParent(
        SelkoClassPtr n_class, const QSet<SelkoClassPtr> &n_classes);

    // Links made by id while loading: output links of a rule, input links of a rule or
    // constraint (linked name to parameter id).
    void addConnections(const QString &n_ruleId, const QHash<QString, QString> &n_outputs);
    // Argument order alone selects the overload: id first means the outputs of a rule, map first
    // means the inputs of a rule or constraint. Swapped arguments still compile and make the other
    // kind of link. As the map is keyed by linked name, one name leads to one parameter, though
    // two names may share a parameter. The parameters named must already exist for their ids to be
    // found.
    void addConnections(const QHash<QString, QString> &n_inputs, const QString &n_elementId);

    // Raw resets for a class being rebuilt: no ancestor, parent link or edge is touched.
    void clearOwnParameters();
    void clearOwnRules();
    void clearOwnConstraints();
    void clearOwnClasses();
    void clearParameters();
    void clearRules();
    void clearConstraints();
    void clearClasses();

    // Placement of rules and constraints, and changes of parent
    bool isNormalRuleLevel(RulePtr n_rulePtr) const;
    // Being static, this judges the class passed as n_class, even when it is called through some
    // other class object.
    static bool isNormalRuleLevel(RulePtr n_rulePtr, SelkoClassPtr n_class);
    bool isNormalConstraintLevel(ConstraintPtr n_constraintPtr) const;
    static bool isNormalConstraintLevel(ConstraintPtr n_constraintPtr, SelkoClassPtr n_class);
    SelkoClassPtr getMinRuleLevel(RulePtr n_rulePtr);
    SelkoClassPtr getMinConstraintLevel(ConstraintPtr n_constraintPtr);
    void setMinLevelToRule(RulePtr n_rulePtr);
    void setMinLevelToConstraint(ConstraintPtr n_constraintPtr);
    // The set is taken by non-const reference, so the caller's own set may be altered and a
    // temporary cannot be passed. Store the result of getOwnRulesSet() in a variable first.
    static void setMinLevelToRules(QSet<RulePtr> &n_rules);
    static void setMinLevelToConstraints(QSet<ConstraintPtr> &n_constraints);
    void changeRulesLevelIfNeed(const QList<RulePtr> &n_rules);
    void changeConstraintsLevelIfNeed(const QList<ConstraintPtr> &n_constraints);
    // The element is passed as a shared pointer by value. That reference keeps it alive between
    // leaving the old class and being filed in the new one, when no hash may hold it.
    void changeParent(RulePtr n_rulePtr, SelkoClassPtr n_newParent);
    void changeParent(ConstraintPtr n_constraintPtr, SelkoClassPtr n_newParent);
    void changeParent(ParameterPtr n_parameterPtr, SelkoClassPtr n_newParent);
    void changeParent(SelkoClassPtr n_classPtr, SelkoClassPtr n_newParent);

    // Removal
    void deleteParameterFromClass(ParameterPtr n_parameterPtr, bool n_deleteEdges);
    void deleteRuleFromClass(RulePtr n_rulePtr, bool n_deleteEdges);
    void deleteConstraintFromClass(ConstraintPtr n_constrPtr, bool n_deleteEdges);
    // The id is only a reference. If it referred to a string stored in the element or in a hash
    // key, it would dangle once that entry was gone, so the caller's string must outlive the
    // removal.
    void deleteParameterFromClass(const QString &n_parameterId, bool n_deleteEdges);
    void deleteRuleFromClass(const QString &n_ruleId, bool n_deleteEdges);
    void deleteConstraintFromClass(const QString &n_constrId, bool n_deleteEdges);
    void deleteParameterFromAll(const QString &n_parameterID);
    void deleteRuleFromAll(const QString &n_ruleId);
    void deleteConstraintFromAll(const QString &n_constrId);
    void deleteParameterFromAllInParent(const QString &n_parameterID);
    void deleteRuleFromAllInParent(const QString &n_ruleId);
    void deleteConstraintFromAllInParent(const QString &n_constrId);
    void deleteParameterFromAllInParent(ParameterPtr n_parameterPtr);
    void deleteChildClass(SelkoClassPtr n_classPtr, bool n_deleteEdges);
    void deleteChildClass(const QString &n_classId, bool n_deleteEdges);
    void deleteChildClassFromAll(SelkoClassPtr n_classPtr);
    void deleteChildClassFromAllInParent(SelkoClassPtr n_classPtr);
    void deleteParameterExternalEdges(ParameterPtr n_parameter);

    // The result is a separate set, so a loop over it stays valid while the edges it was gathered
    // from are being cut.
    static QSet<RulePtr> getExternalInputRules(const ParameterPtr n_parameterPtr);
    static QSet<RulePtr> getExternalOutputRules(const ParameterPtr n_parameterPtr);
    static QSet<RulePtr> getExternalRules(const ParameterPtr n_parameterPtr);
    static QSet<ConstraintPtr> getExternalConstraints(const ParameterPtr n_parameterPtr);
    static QSet<RulePtr> getExternalRulesForClass(SelkoClassPtr n_classPtr);
    static QSet<ConstraintPtr> getExternalConstraintForClass(SelkoClassPtr n_classPtr);

    // Copy and clone
    SelkoClassPtr copy(QSharedPointer<RelationsStorage> n_relationsStorage) const;
    SelkoClassPtr clone(QSharedPointer<RelationsStorage> n_relationsStorage) const;
    void copyOwnClasses(SelkoClassPtr n_target) const;
    void copyOwnParameters(SelkoClassPtr n_target) const;
    void copyOwnRules(SelkoClassPtr n_target) const;
    void copyOwnConstraints(SelkoClassPtr n_target) const;
    // An edge needs both of its ends in the target, so rules and parameters, including those of
    // nested classes, have to be copied before this step.
    void copyOwnRulesEdges(SelkoClassPtr n_target) const;
    void copyOwnConstraintsEdges(SelkoClassPtr n_target) const;
    // A QHash does not re-key itself. After an object's id changes, its entry is still found only
    // under the old string until the hash is rebuilt.
    void replaceHashes();
    void refreshAllHashes();
    void refreshParametersHash();
    void refreshRulesHash();
    void refreshConstraintsHash();
    void refreshClassesHash();

    // Integrity
    ModelIntegrity checkClassIntegrity() const;
    ModelIntegrity checkClassIntegrityParametersClasses() const;
    ModelIntegrity checkClassIntegrityOfRulesConstraints() const;
    ModelIntegrity checkClassIntegrityOfRelations() const;
    // Despite the "is" in the name, the result is a shared pointer to an element rather than a
    // bool, so test it for null before using it.
    static ParameterPtr isParameterWithSameShortNameExist(
        ParameterPtr n_parameter, SelkoClassConstPtr n_class);
    static SelkoClassPtr isClassWithSameShortNameExist(
        SelkoClassPtr n_class, SelkoClassConstPtr n_newParent);
    RulePtr isRuleWithSameShortNameExist(RulePtr n_rule) const;
    ConstraintPtr isConstraintWithSameShortNameExist(ConstraintPtr n_constraint) const;

    // Loading and saving steps
    void loadOwnClasses(const ISerializerClass &n_object);
    void loadOwnParameters(const ISerializerClass &n_object);
    void loadOwnRules(const ISerializerClass &n_object);
    void loadOwnConstraints(const ISerializerClass &n_object);
    void saveOwnParameters(ISerializerClass &n_object) const;
    void saveOwnRules(ISerializerClass &n_object) const;
    void saveOwnConstraints(ISerializerClass &n_object) const;
    void saveOwnClasses(ISerializerClass &n_object) const;

private:
    SelkoClassPtr self(const QString &n_methodName);
    SelkoClassConstPtr self(const QString &n_methodName) const;
    SelkoClassPtr parentClass() const;
    // Guards against rings: if A owns B and A were moved under B, each would hold the other by a
    // strong pointer, neither would be freed, and a walk up the parents would not end.
    bool isSelfOrAncestorOf(const SelkoClass *n_class) const;
    // The checkChainCanTake overloads are const and return nothing, so a caller gets no result to
    // test.
    void checkChainCanTake(ParameterPtr n_parameterPtr, bool n_sameObjectAllowed) const;
    void checkChainCanTake(RulePtr n_rulePtr, bool n_sameObjectAllowed) const;
    void checkChainCanTake(ConstraintPtr n_constrPtr, bool n_sameObjectAllowed) const;
    void checkChainCanTake(SelkoClassPtr n_classPtr, bool n_sameObjectAllowed) const;
    // The limit applies to the deepest class of the adopted subtree, not just to its top. Under a
    // parent at level 200, the new child sits at level 201, so it may bring 54 further levels (201
    // + 54 = 255), but 55 would exceed MAX_CLASS_DEPTH.
    void checkDepthCanTake(SelkoClassPtr n_classPtr, const QString &n_methodName) const;
    int levelsAbove() const;
    int levelsBelow() const;
    void cutExternalEdges(ParameterPtr n_parameterPtr, const QSet<RulePtr> &n_producing,
        const QSet<RulePtr> &n_consuming);
    void saveAfterCheck(ISerializerClass &n_object) const;

    QHash<QString, SelkoClassPtr> m_ownClasses;
    // These are strong pointers too. In a tree A > B > C, C is held by B's m_ownClasses and by the
    // m_allClasses of both B and A, so it is freed only after all three entries are gone.
    QHash<QString, SelkoClassPtr> m_allClasses;
    // A strong pointer, so the template lives at least as long as this class. Setting it to the
    // class itself, or to one that holds this class, would form a cycle that reference counting
    // cannot free.
    SelkoClassPtr m_templateClass;
    QHash<QString, ParameterPtr> m_ownParameters;
    QHash<QString, RulePtr> m_ownRules;
    QHash<QString, ConstraintPtr> m_ownConstraints;
};

#endif // SELKOCLASS_H
