/*
 * Maintains a graph of parameters, rules, constraints and relations, keeping both ends of each
 * parameter link in step. Calls by id first find the kind of each element, then pass to the typed
 * overload for that pair, which checks its arguments and writes the ends. Rules and constraints
 * refer to their relation weakly, while the relations themselves are looked up in a shared storage
 * that may be null until an operation needs it. Deleting an element's edges is built on the typed
 * deleteEdge calls, and copying rebuilds edges by id so that they join this object's own elements.
 */
#include "BaseClassCommonData.h"

#include "ConstraintModel.h"
#include "InconsistencyDataExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "NotSupportedEdgeType.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "TypesMismatchExceptionSelko.h"

#include <QSet>

namespace {

// The texts below go into exceptions; the two by-id signatures are shared because several branches
// report them, some with a suffix such as " Par->Rule".
const QString CLASS_NAME = QStringLiteral("BaseClassCommonData");
const QString ADD_EDGE_BY_IDS
    = QStringLiteral("addEdge(const QString &n_vertex_1, const QString &n_vertex_2)");
const QString DELETE_EDGE_BY_IDS
    = QStringLiteral("deleteEdge(const QString &n_vertex_1, const QString &n_vertex_2)");

template <class T> void throwIfNull(const QSharedPointer<T> &n_pointer, const QString &n_methodName)
{
    if (n_pointer.isNull())
        throw PointerIsNull(CLASS_NAME, n_methodName);
}

// Each parameter once, in the order of first appearance among the live links.
QList<BaseClassCommonData::ParameterSharedPtr> distinctParameters(
    const QHash<QString, BaseClassCommonData::ParameterSharedPtr> &n_links)
{
    // Sameness is that of the pointer, not of the id or content. Links {a: P, b: P, c: null, d: Q}
    // give P and Q once each, in whatever order the hash yields them; the list is separate, so
    // callers may remove links while walking it.
    QList<BaseClassCommonData::ParameterSharedPtr> result;
    QSet<BaseClassCommonData::ParameterSharedPtr> seen;
    for (const BaseClassCommonData::ParameterSharedPtr &parameter : n_links) {
        if (!parameter.isNull() && !seen.contains(parameter)) {
            seen.insert(parameter);
            result.append(parameter);
        }
    }
    return result;
}

// Turns the weak relation reference of a rule or constraint into a strong one, which keeps the
// relation alive while the caller uses it. The result is null when no relation was set or when it
// has been destroyed.
template <class Element>
QSharedPointer<RelationModel> liveRelation(const QSharedPointer<Element> &n_element)
{
    return n_element->m_relation.toStrongRef();
}

} // namespace

// A null storage is accepted here; operations that need relations then throw PointerIsNull when
// they reach storage().
BaseClassCommonData::BaseClassCommonData(QSharedPointer<RelationsStorage> n_relationsStorage)
    : m_relationsStorage(n_relationsStorage)
{
}

// The base parts and the storage pointer must be in place before the body runs, because the edge
// copying looks up both ends by id in this object. The given storage therefore has to hold
// relations with the ids that the linked rules and constraints of n_other use; an id it lacks ends
// the construction with NoElementExceptionSelko.
BaseClassCommonData::BaseClassCommonData(
    const BaseClassCommonData &n_other, QSharedPointer<RelationsStorage> n_relationsStorage)
    : IParametersData(n_other)
    , IRuleData(n_other)
    , IConstraintsData(n_other)
    , m_relationsStorage(n_relationsStorage)
{
    copyRulesEdges(n_other);
    copyConstraintsEdges(n_other);
    copyDefaultValue(n_other);
}

BaseClassCommonData::~BaseClassCommonData() = default;

// Single gate to the storage for methods that cannot work without one: it turns a null pointer
// into an exception naming the calling method. The reference is writable even from const methods,
// since constness covers the pointer and not the storage behind it.
RelationsStorage &BaseClassCommonData::storage(const char *n_methodName) const
{
    if (m_relationsStorage.isNull())
        throw PointerIsNull(CLASS_NAME, QString::fromLatin1(n_methodName));
    return *m_relationsStorage;
}

// The storage comes last, so with a null one the exception is thrown after the three own sets have
// been reset. The storage may be shared, and then its other holders see the relations reset too.
void BaseClassCommonData::reset()
{
    resetParameters();
    resetRules();
    resetConstraints();
    storage("reset()").resetRelations();
}

// The first match wins, in the order parameter, rule, constraint, relation, so an id used for two
// kinds is reported as the earlier one. The by-id edge methods rely on this answer to choose an
// overload.
SelkoObjectType BaseClassCommonData::getObjectTypeById(const QString &n_id) const
{
    if (parametersContains(n_id))
        return OBJECT_PARAMETER;
    if (rulesContains(n_id))
        return OBJECT_RULE;
    if (constraintsContains(n_id))
        return OBJECT_CONSTRAINT;
    // Tests the pointer directly instead of calling storage(), so that without a storage an
    // unknown id still ends in NoElementExceptionSelko rather than PointerIsNull.
    if (!m_relationsStorage.isNull() && m_relationsStorage->relationsContains(n_id))
        return OBJECT_RELATION;
    throw NoElementExceptionSelko(
        n_id, CLASS_NAME, QStringLiteral("getObjectTypeById(const QString &n_id)"));
}

// Scans the rules and compares relation ids, not pointers, so another object with the same id
// finds the same rules. No match gives an empty list.
QList<BaseClassCommonData::RuleSharedPtr> BaseClassCommonData::getRelationConnections(
    RelationSharedPtr n_relation) const
{
    throwIfNull(n_relation,
        QStringLiteral("getRelationConnections(BaseClassCommonData::RelationSharedPtr "
                       "n_relation)"));
    const QString relationId = n_relation->getId();
    QList<RuleSharedPtr> result;
    for (const RuleSharedPtr &rule : qAsConst(m_rules)) {
        if (rule->getRelationName() == relationId)
            result.append(rule);
    }
    return result;
}

// Resolves the id in the storage and hands the pointer to the overload above, which therefore also
// does the null check.
QList<BaseClassCommonData::RuleSharedPtr> BaseClassCommonData::getRelationConnections(
    const QString &n_relationId) const
{
    return getRelationConnections(storage("getRelationConnections(const QString &n_relationId)")
                                      .getRelationPtr(n_relationId));
}

// Same search as getRelationConnections, over the constraints: a relation can serve both kinds, so
// code that detaches or deletes one has to ask both methods.
QList<BaseClassCommonData::ConstraintSharedPtr>
BaseClassCommonData::getRelationConstraintConnections(RelationSharedPtr n_relation) const
{
    throwIfNull(n_relation,
        QStringLiteral("getRelationConstraintConnections(BaseClassCommonData::"
                       "RelationSharedPtr n_relation)"));
    const QString relationId = n_relation->getId();
    QList<ConstraintSharedPtr> result;
    for (const ConstraintSharedPtr &constraint : qAsConst(m_constraints)) {
        if (constraint->getRelationName() == relationId)
            result.append(constraint);
    }
    return result;
}

QList<BaseClassCommonData::ConstraintSharedPtr>
BaseClassCommonData::getRelationConstraintConnections(const QString &n_relationId) const
{
    return getRelationConstraintConnections(
        storage("getRelationConstraintConnections(const QString &n_relationId)")
            .getRelationPtr(n_relationId));
}

// Takes the dependents along: rules and constraints built on the relation are deleted before the
// relation itself. To keep them and just cut the links, use deleteAllRelationEdges.
void BaseClassCommonData::deleteRelationPtr(RelationSharedPtr n_relation)
{
    throwIfNull(n_relation,
        QStringLiteral("deleteRelationPtr(BaseClassCommonData::RelationSharedPtr "
                       "n_relation)"));
    // Both lists are complete before the first deletion, so the loops do not walk m_rules or
    // m_constraints while these shrink. Asking by id also goes through the storage, so a null
    // storage throws while nothing has been deleted yet.
    const QList<RuleSharedPtr> rules = getRelationConnections(n_relation->getId());
    const QList<ConstraintSharedPtr> constraints
        = getRelationConstraintConnections(n_relation->getId());
    for (const RuleSharedPtr &rule : rules)
        deleteRule(rule->getId());
    for (const ConstraintSharedPtr &constraint : constraints)
        deleteConstraint(constraint->getId());
    // The qualified name calls the IRelationData version directly, without virtual dispatch, so an
    // override in RelationsStorage would not run here.
    storage("deleteRelationPtr(BaseClassCommonData::RelationSharedPtr n_relation)")
        .IRelationData::deleteRelationPtr(n_relation);
}

void BaseClassCommonData::deleteRelation(const QString &n_id)
{
    deleteRelationPtr(storage("deleteRelation(const QString &n_id)").getRelationPtr(n_id));
}

bool BaseClassCommonData::relationsContains(const QString &n_id) const
{
    return storage("relationsContains(const QString &n_id)").relationsContains(n_id);
}

QSharedPointer<RelationsStorage> BaseClassCommonData::getRelationsStorage() const
{
    return m_relationsStorage;
}

// Swaps the pointer and nothing else: rules and constraints keep their weak references to
// relations of the former storage, and those expire once nothing else holds the relations.
void BaseClassCommonData::setRelationsStorage(QSharedPointer<RelationsStorage> n_relationsStorage)
{
    m_relationsStorage = n_relationsStorage;
}

BaseClassCommonData::RelationSharedPtr BaseClassCommonData::getRelationPtr(
    const QString &n_id) const
{
    return storage("getRelationPtr(const QString &n_id)").getRelationPtr(n_id);
}

// Unlike getRelationPtr, gives a pointer to const, for callers that just read the relation.
QSharedPointer<const RelationModel> BaseClassCommonData::getRelationConstPtr(
    const QString &n_id) const
{
    return storage("getRelationConstPtr(const QString &n_id)").getRelation(n_id);
}

QHash<QString, BaseClassCommonData::RelationSharedPtr> BaseClassCommonData::getRelationsHash() const
{
    return storage("getRelationsHash()").getRelationsHash();
}

void BaseClassCommonData::addRelationPtr(RelationSharedPtr n_relation)
{
    storage("addRelationPtr(BaseClassCommonData::RelationSharedPtr n_relation)")
        .addRelationPtr(n_relation);
}

bool BaseClassCommonData::isParameterExist(const QString &n_id) const
{
    return parametersContains(n_id);
}

bool BaseClassCommonData::isRuleExist(const QString &n_id) const
{
    return rulesContains(n_id);
}

bool BaseClassCommonData::isConstraintExist(const QString &n_id) const
{
    return constraintsContains(n_id);
}

// Counts parameters that no rule gives or takes. Constraint links are kept in a separate list that
// is not consulted: if A goes into a rule, B comes out of it and C is used by a constraint alone,
// the result is 1, for C.
int BaseClassCommonData::countOfBadLinkedParameters() const
{
    int count = 0;
    for (const ParameterSharedPtr &parameter : qAsConst(m_parameters)) {
        if (parameter->m_adjacentInVertices.isEmpty() && parameter->m_adjacentOutVertices.isEmpty())
            ++count;
    }
    return count;
}

// A constraint has no output side here, so an empty input side is the whole test.
int BaseClassCommonData::countOfBadLinkedConstraints() const
{
    int count = 0;
    for (const ConstraintSharedPtr &constraint : qAsConst(m_constraints)) {
        if (constraint->countOfInputParameters() == 0)
            ++count;
    }
    return count;
}

int BaseClassCommonData::countOfBadLinkedRules() const
{
    // A rule that yields nothing is as badly linked as one that takes nothing.
    int count = 0;
    for (const RuleSharedPtr &rule : qAsConst(m_rules)) {
        // The two tests are joined by "or", so a rule lacking both sides still adds one, not two.
        if (rule->countOfInputParameters() == 0 || rule->countOfOutputParameters() == 0)
            ++count;
    }
    return count;
}

void BaseClassCommonData::addEdge(
    ParameterSharedPtr n_parameter, const QString &n_linkedName, RuleSharedPtr n_rule)
{
    const QString method = QStringLiteral(
        "addEdge(BaseClassCommonData::ParameterSharedPtr n_parameter, const QString "
        "&n_linkedName, BaseClassCommonData::RuleSharedPtr n_rule)");
    throwIfNull(n_parameter, method);
    throwIfNull(n_rule, method);
    // The rule end may refuse; the parameter's list is written only once it has agreed.
    n_rule->addInputParameterConn(n_linkedName, n_parameter);
    // Directions are seen from the parameter: a rule that takes it is an out vertex, a rule that
    // gives it is an in vertex. The deleteEdge overloads follow the same convention, and mixing
    // the two would leave a stale entry on the parameter.
    n_parameter->addAdjacentOutVertex(n_rule);
}

// The argument order sets this output edge apart from the input edge above: name, rule, parameter
// here against parameter, name, rule there.
void BaseClassCommonData::addEdge(
    const QString &n_linkedName, RuleSharedPtr n_rule, ParameterSharedPtr n_parameter)
{
    const QString method = QStringLiteral(
        "addEdge(const QString &n_linkedName, BaseClassCommonData::RuleSharedPtr n_rule, "
        "BaseClassCommonData::ParameterSharedPtr n_parameter)");
    throwIfNull(n_parameter, method);
    throwIfNull(n_rule, method);
    // The rule goes first here too, so if it throws, the parameter's list is still untouched.
    n_rule->addOutputParameterConn(n_linkedName, n_parameter);
    n_parameter->addAdjacentInVertex(n_rule);
}

void BaseClassCommonData::addEdge(
    ParameterSharedPtr n_parameter, const QString &n_linkedName, ConstraintSharedPtr n_constraint)
{
    const QString method = QStringLiteral(
        "addEdge(BaseClassCommonData::ParameterSharedPtr n_parameter, const QString "
        "&n_linkedName, BaseClassCommonData::ConstraintSharedPtr n_constraint)");
    throwIfNull(n_parameter, method);
    throwIfNull(n_constraint, method);
    n_constraint->addInputParameterConn(n_linkedName, n_parameter);
    // The list holds weak references to the base type ConstraintVertexPtrConn, so the parameter
    // does not own the constraint. The conversion makes the reference comparable with the entries,
    // and deleteEdge builds it the same way to find the entry again.
    const QWeakPointer<ConstraintVertexPtrConn> link
        = QSharedPointer<ConstraintVertexPtrConn>(n_constraint).toWeakRef();
    // One entry stands for the constraint however many names link the two: joining P as "x" and
    // then as "y" adds two links on the constraint but one entry here.
    if (!n_parameter->m_constraintsEdges.contains(link))
        n_parameter->m_constraintsEdges.append(link);
}

// Replaces whatever relation the rule had; a rule refers to one at a time.
void BaseClassCommonData::addEdge(RuleSharedPtr n_rule, RelationSharedPtr n_relation)
{
    static const char method[] = "addEdge(BaseClassCommonData::RuleSharedPtr n_rule, "
                                 "BaseClassCommonData::RelationSharedPtr n_relation)";
    throwIfNull(n_rule, QString::fromLatin1(method));
    throwIfNull(n_relation, QString::fromLatin1(method));
    // Must precede the assignment: the rule keeps just a weak reference, so the storage's strong
    // one is what lets a new relation outlive the caller's pointer. If there is no storage, this
    // throws and the rule keeps its former relation.
    adoptRelation(n_relation, method);
    n_rule->m_relation = n_relation.toWeakRef();
}

// Works as for a rule: the storage takes the relation in first, then the constraint's single weak
// reference is overwritten.
void BaseClassCommonData::addEdge(ConstraintSharedPtr n_constraint, RelationSharedPtr n_relation)
{
    static const char method[] = "addEdge(BaseClassCommonData::ConstraintSharedPtr n_constraint, "
                                 "BaseClassCommonData::RelationSharedPtr n_relation)";
    throwIfNull(n_constraint, QString::fromLatin1(method));
    throwIfNull(n_relation, QString::fromLatin1(method));
    adoptRelation(n_relation, method);
    n_constraint->m_relation = n_relation.toWeakRef();
}

// A relation linked to an element of the class belongs to the model's storage from then on.
void BaseClassCommonData::adoptRelation(const RelationSharedPtr &n_relation,
    const char *n_methodName) const
{
    RelationsStorage &relations = storage(n_methodName);
    // The test goes by id, so linking a second rule to a relation already stored does not add it
    // again.
    if (!relations.relationsContains(n_relation->getId()))
        relations.addRelationPtr(n_relation);
}

// For a rule and a parameter the order of the ids sets the direction: ("p1", "r1", "x") makes
// parameter p1 an input of rule r1 under "x", while ("r1", "p1", "x") makes it an output. With a
// relation either order means the same and the linked name is ignored. A constraint followed by a
// parameter is refused, since constraints have inputs alone.
void BaseClassCommonData::addEdge(
    const QString &n_vertex_1, const QString &n_vertex_2, const QString &n_linkedName)
{
    const SelkoObjectType type1 = getObjectTypeById(n_vertex_1);
    const SelkoObjectType type2 = getObjectTypeById(n_vertex_2);
    // Covers two different elements of one kind as well as the same id given twice.
    if (type1 == type2)
        throw TypesMismatchExceptionSelko(type1, type1, CLASS_NAME, ADD_EDGE_BY_IDS);

    if (type1 == OBJECT_PARAMETER && type2 == OBJECT_RULE) {
        // The linked name is the key of the link on the rule's side, so a parameter link cannot be
        // made without one.
        if (n_linkedName.isEmpty())
            throw NotSupportedEdgeType(
                n_vertex_1, n_vertex_2, CLASS_NAME, ADD_EDGE_BY_IDS + QStringLiteral(" Par->Rule"));
        addEdge(getParameterPtr(n_vertex_1), n_linkedName, getRulePtr(n_vertex_2));
    } else if (type1 == OBJECT_RULE && type2 == OBJECT_PARAMETER) {
        if (n_linkedName.isEmpty())
            throw NotSupportedEdgeType(
                n_vertex_1, n_vertex_2, CLASS_NAME, ADD_EDGE_BY_IDS + QStringLiteral(" Rule->Par"));
        const RuleSharedPtr rule = getRulePtr(n_vertex_1);
        addEdge(n_linkedName, rule, getParameterPtr(n_vertex_2));
    } else if (type1 == OBJECT_PARAMETER && type2 == OBJECT_CONSTRAINT) {
        if (n_linkedName.isEmpty())
            throw NotSupportedEdgeType(n_vertex_1, n_vertex_2, CLASS_NAME,
                ADD_EDGE_BY_IDS + QStringLiteral(" Par->Const"));
        addEdge(getParameterPtr(n_vertex_1), n_linkedName, getConstraintPtr(n_vertex_2));
    } else if (type1 == OBJECT_RULE && type2 == OBJECT_RELATION) {
        const RuleSharedPtr rule = getRulePtr(n_vertex_1);
        addEdge(rule, getRelationPtr(n_vertex_2));
    } else if (type1 == OBJECT_RELATION && type2 == OBJECT_RULE) {
        const RelationSharedPtr relation = getRelationPtr(n_vertex_1);
        addEdge(getRulePtr(n_vertex_2), relation);
    } else if (type1 == OBJECT_CONSTRAINT && type2 == OBJECT_RELATION) {
        const ConstraintSharedPtr constraint = getConstraintPtr(n_vertex_1);
        addEdge(constraint, getRelationPtr(n_vertex_2));
    } else if (type1 == OBJECT_RELATION && type2 == OBJECT_CONSTRAINT) {
        const RelationSharedPtr relation = getRelationPtr(n_vertex_1);
        addEdge(getConstraintPtr(n_vertex_2), relation);
    } else {
        throw NotSupportedEdgeType(n_vertex_1, n_vertex_2, CLASS_NAME, ADD_EDGE_BY_IDS);
    }
}

// Cuts an output edge. A non-empty name removes that one link and must lead to n_parameter,
// otherwise InconsistencyDataExceptionSelko is thrown; an empty name removes each link between the
// two.
void BaseClassCommonData::deleteEdge(
    RuleSharedPtr n_rule, ParameterSharedPtr n_parameter, const QString &n_linkedName)
{
    const QString method = QStringLiteral(
        "deleteEdge(BaseClassCommonData::RuleSharedPtr n_rule, "
        "BaseClassCommonData::ParameterSharedPtr n_parameter, const QString& n_linkedName)");
    throwIfNull(n_rule, method);
    throwIfNull(n_parameter, method);
    // Every check comes before the first change, so a refusal leaves both ends as they were.
    if (!n_linkedName.isEmpty() && n_rule->getOutputParameter(n_linkedName) != n_parameter)
        throw InconsistencyDataExceptionSelko(CLASS_NAME, method);
    n_parameter->removeAdjacentInVertex(n_rule);
    if (!n_linkedName.isEmpty()) {
        n_rule->removeOutputParameterConn(n_linkedName);
        return;
    }
    // Removes one name per pass until the rule no longer gives the parameter: links "y" and "z" to
    // the same parameter take two passes. The loop ends because each pass shortens the rule's
    // outputs.
    while (n_rule->containsInOutputParameters(n_parameter))
        n_rule->removeOutputParameterConn(n_rule->getLinkedNameOfOutputeParameter(n_parameter));
}

// Mirror of the overload above for an input edge: the out-vertex list of the parameter and the
// input names of the rule are the two ends.
void BaseClassCommonData::deleteEdge(
    ParameterSharedPtr n_parameter, RuleSharedPtr n_rule, const QString &n_linkedName)
{
    const QString method
        = QStringLiteral("deleteEdge(BaseClassCommonData::ParameterSharedPtr n_parameter, "
                         "BaseClassCommonData::RuleSharedPtr n_rule,const QString& n_linkedName)");
    throwIfNull(n_rule, method);
    throwIfNull(n_parameter, method);
    // Compares pointers, so a different parameter object with an equal id is refused.
    if (!n_linkedName.isEmpty() && n_rule->getInputParameter(n_linkedName) != n_parameter)
        throw InconsistencyDataExceptionSelko(CLASS_NAME, method);
    n_parameter->removeAdjacentOutVertex(n_rule);
    if (!n_linkedName.isEmpty()) {
        n_rule->removeInputParameterConn(n_linkedName);
        return;
    }
    while (n_rule->containsInInputParameters(n_parameter))
        n_rule->removeInputParameterConn(n_rule->getLinkedNameOfInputeParameter(n_parameter));
}

void BaseClassCommonData::deleteEdge(
    ParameterSharedPtr n_parameter, ConstraintSharedPtr n_constraint, const QString &n_linkedName)
{
    const QString method
        = QStringLiteral("deleteEdge(BaseClassCommonData::ParameterSharedPtr n_parameter, "
                         "BaseClassCommonData::ConstraintSharedPtr n_constraint, const QString& "
                         "n_linkedName)");
    throwIfNull(n_constraint, method);
    throwIfNull(n_parameter, method);
    if (!n_linkedName.isEmpty() && n_constraint->getInputParameter(n_linkedName) != n_parameter)
        throw InconsistencyDataExceptionSelko(CLASS_NAME, method);
    // removeOne takes away a single entry, which suffices because addEdge does not enter the same
    // constraint twice; if there is none, nothing happens.
    n_parameter->m_constraintsEdges.removeOne(
        QSharedPointer<ConstraintVertexPtrConn>(n_constraint).toWeakRef());
    if (!n_linkedName.isEmpty()) {
        n_constraint->removeInputParameterConn(n_linkedName);
        return;
    }
    while (n_constraint->containsInInputParameters(n_parameter))
        n_constraint->removeInputParameterConn(
            n_constraint->getLinkedNameOfInputeParameter(n_parameter));
}

void BaseClassCommonData::deleteEdge(RuleSharedPtr n_rule, RelationSharedPtr n_relation)
{
    const QString method = QStringLiteral("deleteEdge(BaseClassCommonData::RuleSharedPtr n_rule, "
                                          "BaseClassCommonData::RelationSharedPtr n_relation)");
    throwIfNull(n_rule, method);
    throwIfNull(n_relation, method);
    // A rule tied to a different relation, or to one already destroyed, is left alone without an
    // error, since n_relation is known to be non-null and so cannot equal an expired reference.
    if (liveRelation(n_rule) == n_relation)
        n_rule->m_relation.clear();
}

void BaseClassCommonData::deleteEdge(ConstraintSharedPtr n_constraint, RelationSharedPtr n_relation)
{
    const QString method
        = QStringLiteral("deleteEdge(BaseClassCommonData::ConstraintSharedPtr n_constraint, "
                         "BaseClassCommonData::RelationSharedPtr n_relation)");
    throwIfNull(n_constraint, method);
    throwIfNull(n_relation, method);
    if (liveRelation(n_constraint) == n_relation)
        n_constraint->m_relation.clear();
}

// Picks the overload by the same pairs and direction rule as addEdge, but an empty linked name is
// allowed here and means each link between the two. Pairs that cannot be joined throw
// TypesMismatchExceptionSelko instead of NotSupportedEdgeType.
void BaseClassCommonData::deleteEdge(
    const QString &n_vertex_1, const QString &n_vertex_2, const QString &n_linkedName)
{
    const SelkoObjectType type1 = getObjectTypeById(n_vertex_1);
    const SelkoObjectType type2 = getObjectTypeById(n_vertex_2);
    if (type1 == type2)
        throw TypesMismatchExceptionSelko(type1, type1, CLASS_NAME, DELETE_EDGE_BY_IDS);

    if (type1 == OBJECT_PARAMETER && type2 == OBJECT_RULE) {
        deleteEdge(getParameterPtr(n_vertex_1), getRulePtr(n_vertex_2), n_linkedName);
    } else if (type1 == OBJECT_RULE && type2 == OBJECT_PARAMETER) {
        const RuleSharedPtr rule = getRulePtr(n_vertex_1);
        deleteEdge(rule, getParameterPtr(n_vertex_2), n_linkedName);
    } else if (type1 == OBJECT_PARAMETER && type2 == OBJECT_CONSTRAINT) {
        deleteEdge(getParameterPtr(n_vertex_1), getConstraintPtr(n_vertex_2), n_linkedName);
    } else if (type1 == OBJECT_RULE && type2 == OBJECT_RELATION) {
        const RuleSharedPtr rule = getRulePtr(n_vertex_1);
        deleteEdge(rule, getRelationPtr(n_vertex_2));
    } else if (type1 == OBJECT_RELATION && type2 == OBJECT_RULE) {
        const RelationSharedPtr relation = getRelationPtr(n_vertex_1);
        deleteEdge(getRulePtr(n_vertex_2), relation);
    } else if (type1 == OBJECT_CONSTRAINT && type2 == OBJECT_RELATION) {
        const ConstraintSharedPtr constraint = getConstraintPtr(n_vertex_1);
        deleteEdge(constraint, getRelationPtr(n_vertex_2));
    } else if (type1 == OBJECT_RELATION && type2 == OBJECT_CONSTRAINT) {
        const RelationSharedPtr relation = getRelationPtr(n_vertex_1);
        deleteEdge(getConstraintPtr(n_vertex_2), relation);
    } else {
        throw TypesMismatchExceptionSelko(type1, type2, CLASS_NAME, DELETE_EDGE_BY_IDS);
    }
}

void BaseClassCommonData::deleteAllParameterEdges(ParameterSharedPtr n_parameter)
{
    const QString method = QStringLiteral(
        "deleteAllParameterEdges(BaseClassCommonData::ParameterSharedPtr n_parameter)");
    throwIfNull(n_parameter, method);
    // Checked here so that the exception names this method; the work then goes on with the stored
    // parameter of that id, which need not be the object passed in.
    if (!parametersContains(n_parameter->getId()))
        throw NoElementExceptionSelko(n_parameter->getId(), CLASS_NAME, method);
    const ParameterSharedPtr parameter = getParameterPtr(n_parameter->getId());
    // These lists are taken before any unlinking, because deleteEdge shortens the parameter's own
    // lists while the loops run.
    const QList<RuleSharedPtr> producing = parameter->getInputRules();
    const QList<RuleSharedPtr> consuming = parameter->getOutputRules();
    const QList<ConstraintSharedPtr> constraints = parameter->getConstraints();
    // Entries of elements that no longer exist have nothing left to unlink.
    for (const RuleSharedPtr &rule : producing) {
        if (!rule.isNull())
            deleteEdge(rule, parameter, QString());
    }
    // The empty name lets one call drop each link to the rule; should the rule be listed again,
    // the removal loop in deleteEdge finds no link left.
    for (const RuleSharedPtr &rule : consuming) {
        if (!rule.isNull())
            deleteEdge(parameter, rule, QString());
    }
    for (const ConstraintSharedPtr &constraint : constraints) {
        if (!constraint.isNull())
            deleteEdge(parameter, constraint, QString());
    }
}

void BaseClassCommonData::deleteAllRuleEdges(RuleSharedPtr n_rule)
{
    throwIfNull(
        n_rule, QStringLiteral("deleteAllRuleEdges(BaseClassCommonData::RuleSharedPtr n_rule)"));
    const RuleSharedPtr rule = getRulePtr(n_rule->getId());
    // One consuming-list entry stands for each input link, one producing-list entry for
    // every output link to the same parameter.
    const QHash<QString, ParameterSharedPtr> inputs = rule->getInputParameters();
    // Inputs go name by name, so with {a: P, b: P} the parameter's out-vertex list is updated
    // twice, once for each link. Walking the local hash is what permits removing links from the
    // rule meanwhile.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (!it.value().isNull())
            deleteEdge(it.value(), rule, it.key());
    }
    // Outputs go parameter by parameter: with {y: Q, z: Q} a single call updates Q's in-vertex
    // list once, and its loop removes both names.
    for (const ParameterSharedPtr &parameter : distinctParameters(rule->getOutputParameters()))
        deleteEdge(rule, parameter, QString());
    // Drops the relation whichever it is, so it need not be looked up; the relation stays in the
    // storage.
    rule->m_relation.clear();
}

void BaseClassCommonData::deleteAllConstraintEdges(ConstraintSharedPtr n_constraint)
{
    throwIfNull(n_constraint,
        QStringLiteral("deleteAllConstraintEdges(BaseClassCommonData::ConstraintSharedPtr "
                       "n_constraint)"));
    const ConstraintSharedPtr constraint = getConstraintPtr(n_constraint->getId());
    // Parameter by parameter, since a parameter has one entry for the constraint however many
    // names link them.
    for (const ParameterSharedPtr &parameter : distinctParameters(constraint->getInputParameters()))
        deleteEdge(parameter, constraint, QString());
    constraint->m_relation.clear();
}

// Detaches the relation from its rules and constraints but leaves all three in place, unlike
// deleteRelationPtr.
void BaseClassCommonData::deleteAllRelationEdges(RelationSharedPtr n_relation)
{
    throwIfNull(n_relation,
        QStringLiteral("deleteAllRelationEdges(BaseClassCommonData::RelationSharedPtr "
                       "n_relation)"));
    const RelationSharedPtr relation = getRelationPtr(n_relation->getId());
    // Gathered beforehand through the id search: once a link is cleared, the element can no longer
    // be found by its relation.
    const QList<RuleSharedPtr> rules = getRelationConnections(relation->getId());
    const QList<ConstraintSharedPtr> constraints
        = getRelationConstraintConnections(relation->getId());
    for (const RuleSharedPtr &rule : rules)
        deleteEdge(rule, relation);
    for (const ConstraintSharedPtr &constraint : constraints)
        deleteEdge(constraint, relation);
}

void BaseClassCommonData::deleteAllObjectEdges(const QString &n_vertex_1)
{
    switch (getObjectTypeById(n_vertex_1)) {
    case OBJECT_PARAMETER:
        deleteAllParameterEdges(getParameterPtr(n_vertex_1));
        break;
    case OBJECT_RULE:
        deleteAllRuleEdges(getRulePtr(n_vertex_1));
        break;
    case OBJECT_RELATION:
        deleteAllRelationEdges(getRelationPtr(n_vertex_1));
        break;
    case OBJECT_CONSTRAINT:
        deleteAllConstraintEdges(getConstraintPtr(n_vertex_1));
        break;
    // The lookup in this class returns one of the four kinds above or throws; it is virtual,
    // though, so an override might return another value.
    default:
        throw NoElementExceptionSelko(n_vertex_1, CLASS_NAME,
            QStringLiteral("deleteAllObjectEdges(const QString "
                           "&n_vertex_1)"));
    }
}

// Reads links from n_other but passes ids to addEdge, which resolves them in this object; passing
// the pointers would tie the copy to the original's elements. Each id met must exist here,
// otherwise the lookup throws.
void BaseClassCommonData::copyRulesEdges(const BaseClassCommonData &n_other)
{
    for (const RuleSharedPtr &rule : qAsConst(n_other.m_rules)) {
        const QSharedPointer<RelationModel> relation = liveRelation(rule);
        // Without a relation the rule cannot hold a parameter link: nothing to rebuild.
        if (relation.isNull())
            continue;
        // Comes before the parameter links, which need the rule to have its relation. The empty
        // name is fine because relation edges ignore it.
        addEdge(rule->getId(), relation->getId(), QString());
        const QHash<QString, ParameterSharedPtr> inputs = rule->getInputParameters();
        // The hash key is the linked name. Parameter id first makes an input edge; the output loop
        // below puts the rule id first to get the opposite direction.
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            if (!it.value().isNull())
                addEdge(it.value()->getId(), rule->getId(), it.key());
        }
        const QHash<QString, ParameterSharedPtr> outputs = rule->getOutputParameters();
        for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
            if (!it.value().isNull())
                addEdge(rule->getId(), it.value()->getId(), it.key());
        }
    }
}

// Follows copyRulesEdges, with no output loop because constraints have none. A constraint whose
// relation is gone is passed over and gets no edges in the copy.
void BaseClassCommonData::copyConstraintsEdges(const BaseClassCommonData &n_other)
{
    for (const ConstraintSharedPtr &constraint : qAsConst(n_other.m_constraints)) {
        const QSharedPointer<RelationModel> relation = liveRelation(constraint);
        if (relation.isNull())
            continue;
        addEdge(constraint->getId(), relation->getId(), QString());
        const QHash<QString, ParameterSharedPtr> inputs = constraint->getInputParameters();
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            if (!it.value().isNull())
                addEdge(it.value()->getId(), constraint->getId(), it.key());
        }
    }
}
