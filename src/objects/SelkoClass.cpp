/*
 * Implements a node of the class tree and keeps the hashes of the tree in step. Each class has own
 * hashes for what it owns directly and full hashes that also list what lies below, all keyed by
 * id, so additions and removals walk up to the root. A move checks the target chain, takes the
 * element out with its edges kept and adds it again; after a parameter or class has moved, linked
 * rules and constraints get a new level. Loading and copying rebuild a tree through the same
 * adding methods, and saving begins with an integrity check.
 */
#include "SelkoClass.h"

#include "BadNewObjectParent.h"
#include "CantSaveClassIntegrityErrors.h"
#include "ConstraintModel.h"
#include "ElementAlreadyExistExceptionSelko.h"
#include "ISerializebleObject.h"
#include "ISerializerClass.h"
#include "ISerializerObject.h"
#include "IntegrityMsg.h"
#include "NoElementExceptionSelko.h"
#include "NoParentException.h"
#include "NotObjectOwner.h"
#include "ParameterModel.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "RelationsStorage.h"
#include "RuleModel.h"
#include "uidgenerators.h"

#include <QPair>
#include <QVector>

#include <type_traits>
#include <utility>

namespace {

const QString CLASS_NAME = QStringLiteral("SelkoClass");

// Method names that go into exceptions. The checks made in advance by changeParent and
// checkChainCanTake throw with the name of the adding method that would otherwise have refused the
// element, so one kind of refusal reads the same from both places.
const QString ADD_PARAMETER_TO_OWN
    = QStringLiteral("addParameterToOwn(ParameterModel::ParameterModelPtr n_parameterPtr)");
const QString ADD_RULE_TO_OWN = QStringLiteral("addRuleToOwn(RuleModel::RuleModelPtr n_rulePtr)");
const QString ADD_CONSTRAINT_TO_OWN
    = QStringLiteral("addConstraintToOwn(ConstraintModel::ConstraintModelPtr n_constrPtr)");
const QString ADD_CLASS = QStringLiteral("addClass(SelkoClass::SelkoClassPtr n_childClass)");
const QString ADD_CLASS_TO_ALL
    = QStringLiteral("addClassToAll(SelkoClass::SelkoClassPtr n_childClass)");
const QString ADD_PARAMETER_PTR
    = QStringLiteral("addParameterPtr(IParametersData::ParameterSharedPtr n_parameter)");
const QString ADD_RULE_PTR = QStringLiteral("addRulePtr(IRuleData::RuleSharedPtr n_rule)");
const QString ADD_CONSTRAINT_PTR
    = QStringLiteral("addConstraintPtr(IConstraintsData::ConstraintSharedPtr n_constraint)");

// Turns a null pointer into a PointerIsNull exception with the caller's method name, so it has to
// stand before the first use of that pointer.
template <class T> void throwIfNull(const QSharedPointer<T> &n_pointer, const QString &n_methodName)
{
    if (n_pointer.isNull())
        throw PointerIsNull(CLASS_NAME, n_methodName);
}

// Drops the keys and returns the objects. The set compares pointers, so two different objects stay
// apart whatever their ids are.
template <class T>
QSet<QSharedPointer<T>> valuesSet(const QHash<QString, QSharedPointer<T>> &n_hash)
{
    QSet<QSharedPointer<T>> result;
    result.reserve(n_hash.size());
    for (const QSharedPointer<T> &value : n_hash)
        result.insert(value);
    return result;
}

// The entry of n_hash under the element's id is this very element.
template <class T>
bool holdsObject(
    const QHash<QString, QSharedPointer<T>> &n_hash, const QSharedPointer<T> &n_element)
{
    // value() gives a null pointer for an unknown id, so a missing entry compares unequal to the
    // element. The null test comes first because getId() needs an object.
    return !n_element.isNull() && n_hash.value(n_element->getId()) == n_element;
}

// The element holds its relation weakly. The strong pointer taken here keeps the relation alive
// while the caller reads it, and is null when there is no relation or it is already gone.
template <class Element>
QSharedPointer<RelationModel> liveRelation(const QSharedPointer<Element> &n_element)
{
    return n_element->m_relation.toStrongRef();
}

// A same-name walk: every element of the walk order is visited once unless an earlier visit
// named it as the clash partner; the partner of an element is the first other element of its
// group in the candidates' order. Grouping once keeps the walk linear.
// The orders are vectors: a list of shared pointers holds every element in an allocation of
// its own, and the check lists every element of the model before each test run.
template <class T, class Key, class KeyOf, class BeforeVisit, class Report>
void sameNameWalk(const QVector<QSharedPointer<T>> &n_walkOrder,
    const QVector<QSharedPointer<T>> &n_candidatesOrder, KeyOf n_keyOf, BeforeVisit n_beforeVisit,
    Report n_report)
{
    // Only the first two candidates of a group matter; holding them in place rather than in a
    // list per group spares an allocation per element, and the walk runs before every test run.
    struct Group
    {
        QSharedPointer<T> first;
        QSharedPointer<T> second;
    };
    // First pass: groups the candidates by key. Those after the second are dropped, because a
    // partner is the first of the group or, for the first itself, the second.
    QHash<Key, Group> groups;
    groups.reserve(n_candidatesOrder.size());
    for (const QSharedPointer<T> &candidate : n_candidatesOrder) {
        // n_keyOf tells through hasKey whether the element takes part at all. One without a key
        // joins no group and is not visited later.
        bool hasKey = false;
        const Key key = n_keyOf(candidate, hasKey);
        if (!hasKey)
            continue;
        Group &group = groups[key];
        if (group.first.isNull())
            group.first = candidate;
        else if (group.second.isNull())
            group.second = candidate;
    }
    // Second pass. With A, B and C in one group, and both orders the same, A reports B and takes
    // it out, B is skipped, and C reports A. Three elements thus give two reports, and a pair
    // gives one instead of one from either side.
    QSet<QSharedPointer<T>> takenOut;
    for (const QSharedPointer<T> &element : n_walkOrder) {
        if (takenOut.contains(element))
            continue;
        bool hasKey = false;
        const Key key = n_keyOf(element, hasKey);
        if (!hasKey)
            continue;
        // Runs for a keyed element even if it turns out to have no partner, so a check placed here
        // also covers unique names. It must stay behind the hasKey test, as the rule and
        // constraint callbacks read the relation without testing it.
        n_beforeVisit(element);
        const auto group = groups.constFind(key);
        // The walk order may hold an element that is not among the candidates, and its key may
        // then have no group.
        if (group == groups.cend())
            continue;
        // Compares objects, not names or ids. An element that is alone in its group gets the empty
        // second place, which is null.
        const QSharedPointer<T> other = group->first != element ? group->first : group->second;
        if (other.isNull())
            continue;
        n_report(element, other);
        // Just the partner is recorded. The element has had its own turn and may still be named by
        // a later one, as A is by C in the example above.
        takenOut.insert(other);
    }
}

// The elements of a hash or set in its own iteration order, as values() would list them.
template <class Container>
QVector<std::decay_t<decltype(*std::declval<Container>().cbegin())>> inOrder(
    const Container &n_container)
{
    using Element = std::decay_t<decltype(*n_container.cbegin())>;
    // The vector holds its own shared pointers, so later changes to the container do not disturb a
    // walk over it.
    return QVector<Element>(n_container.cbegin(), n_container.cend());
}

// The message starts without objects; the callers add them with addErrorReason, in the order in
// which the message is to list them.
IntegrityMsg newMessage(IntegrityMsg::MsgType n_type, int n_code)
{
    return IntegrityMsg(n_type, n_code, QList<QSharedPointer<const BaseSelkoObj>>());
}

} // namespace

// The base class is built on the storage first, and the identity part is then replaced by one made
// from n_id.
SelkoClass::SelkoClass(const QString &n_id, QSharedPointer<RelationsStorage> n_relationsStorage)
    : SelkoSingleClass(n_relationsStorage)
{
    // The identity must refuse an empty id exactly as the id constructor does.
    static_cast<BaseSelkoObj &>(*this) = BaseSelkoObj(n_id);
}

SelkoClass::SelkoClass(QSharedPointer<RelationsStorage> n_relationsStorage)
    : SelkoSingleClass(n_relationsStorage)
{
}

SelkoClass::~SelkoClass() = default;

// ---------------------------------------------------------------------------------------------
// Helpers

SelkoClass::SelkoClassPtr SelkoClass::self(const QString &n_methodName)
{
    // Gives null when the object is not held by a QSharedPointer, for example when it lives on the
    // stack. The exception then comes before a null parent could be given to an element.
    const SelkoClassPtr result = sharedFromThis();
    throwIfNull(result, n_methodName);
    return result;
}

SelkoClass::SelkoClassConstPtr SelkoClass::self(const QString &n_methodName) const
{
    const SelkoClassConstPtr result = sharedFromThis();
    throwIfNull(result, n_methodName);
    return result;
}

SelkoClass::SelkoClassPtr SelkoClass::parentClass() const
{
    // The cast lets const methods reach getParent(), which is used here for reading only. A null
    // result marks the root and ends the upward walks below.
    return const_cast<SelkoClass *>(this)->getParent();
}

bool SelkoClass::isSelfOrAncestorOf(const SelkoClass *n_class) const
{
    // Climbs from n_class towards the root and compares addresses; a null n_class gives false.
    // holder owns the class that current points to, since the raw pointer alone would not keep it
    // alive. The other upward loops use the same pair.
    SelkoClassPtr holder;
    for (const SelkoClass *current = n_class; current != nullptr; current = holder.data()) {
        if (current == this)
            return true;
        holder = current->parentClass();
    }
    return false;
}

// A class taken as a child here must not bring the tree deeper than it may be: the deepest level
// of its subtree then lies one below this class.
void SelkoClass::checkDepthCanTake(SelkoClassPtr n_classPtr, const QString &n_methodName) const
{
    // Example: this class has 2 levels above it and the incoming class 1 level below it, so the
    // deepest class would lie 2 + 1 + 1 = 4 levels under the root. That throws if MAX_CLASS_DEPTH
    // is less than 4; a depth equal to the bound is accepted.
    if (levelsAbove() + 1 + n_classPtr->levelsBelow() > MAX_CLASS_DEPTH)
        throw BadNewObjectParent(n_classPtr->getId(), getId(), CLASS_NAME, n_methodName);
}

// Counts the steps up to the root, so a root gives 0 and its direct child 1.
int SelkoClass::levelsAbove() const
{
    int levels = 0;
    for (SelkoClassPtr holder = parentClass(); !holder.isNull(); holder = holder->parentClass())
        ++levels;
    return levels;
}

// Read as deep as the tree is, which its bound keeps shallow.
int SelkoClass::levelsBelow() const
{
    // A class without children gives 0. Otherwise the longest branch counts: children with 0 and 2
    // levels below them give 1 + 2 = 3.
    int levels = 0;
    for (const SelkoClassPtr &child : m_ownClasses)
        levels = qMax(levels, 1 + child->levelsBelow());
    return levels;
}

// Looks for the id in this class and its ancestors, whose full hashes the parameter would enter,
// and throws without having changed anything. n_sameObjectAllowed is meant for moves, where a
// common ancestor still lists the very same object; another object under that id is a clash in
// both cases.
void SelkoClass::checkChainCanTake(ParameterPtr n_parameterPtr, bool n_sameObjectAllowed) const
{
    const QString id = n_parameterPtr->getId();
    SelkoClassPtr holder;
    for (const SelkoClass *current = this; current != nullptr; current = holder.data()) {
        const ParameterPtr present = current->m_parameters.value(id);
        // Example: p moves from A to its sibling B under the root R. R still maps the id to p
        // itself, so the check passes with true. With false, as for a new parameter, it throws.
        if (!present.isNull() && !(n_sameObjectAllowed && present == n_parameterPtr))
            throw ElementAlreadyExistExceptionSelko(
                id, QStringLiteral("IParametersData"), ADD_PARAMETER_PTR);
        holder = current->parentClass();
    }
}

// The same walk over the rule hashes. Ids are compared within one kind of element.
void SelkoClass::checkChainCanTake(RulePtr n_rulePtr, bool n_sameObjectAllowed) const
{
    const QString id = n_rulePtr->getId();
    SelkoClassPtr holder;
    for (const SelkoClass *current = this; current != nullptr; current = holder.data()) {
        const RulePtr present = current->m_rules.value(id);
        if (!present.isNull() && !(n_sameObjectAllowed && present == n_rulePtr))
            throw ElementAlreadyExistExceptionSelko(id, QStringLiteral("IRuleData"), ADD_RULE_PTR);
        holder = current->parentClass();
    }
}

// The walk reads the full hash of each level, so a clash with a constraint in another branch under
// a common ancestor is found too.
void SelkoClass::checkChainCanTake(ConstraintPtr n_constrPtr, bool n_sameObjectAllowed) const
{
    const QString id = n_constrPtr->getId();
    SelkoClassPtr holder;
    for (const SelkoClass *current = this; current != nullptr; current = holder.data()) {
        const ConstraintPtr present = current->m_constraints.value(id);
        if (!present.isNull() && !(n_sameObjectAllowed && present == n_constrPtr))
            throw ElementAlreadyExistExceptionSelko(
                id, QStringLiteral("IConstraintsData"), ADD_CONSTRAINT_PTR);
        holder = current->parentClass();
    }
}

// Checks a whole subtree in one call, because its classes, parameters, rules and constraints would
// all enter the full hashes from here to the root. The work grows with the size of the subtree and
// with the number of levels above.
void SelkoClass::checkChainCanTake(SelkoClassPtr n_classPtr, bool n_sameObjectAllowed) const
{
    // A class is not listed in its own m_allClasses, so the incoming class is put in front of its
    // descendants by hand.
    QList<SelkoClassPtr> classes;
    classes.append(n_classPtr);
    classes.append(n_classPtr->m_allClasses.values());
    SelkoClassPtr holder;
    for (const SelkoClass *current = this; current != nullptr; current = holder.data()) {
        for (const SelkoClassPtr &incoming : qAsConst(classes)) {
            const SelkoClassPtr present = current->m_allClasses.value(incoming->getId());
            const bool clash = !present.isNull() && !(n_sameObjectAllowed && present == incoming);
            // The id of the current class is compared separately, since its own m_allClasses does
            // not contain it. This part is not softened by n_sameObjectAllowed.
            if (clash || current->getId() == incoming->getId())
                throw ElementAlreadyExistExceptionSelko(
                    incoming->getId(), CLASS_NAME, ADD_CLASS_TO_ALL);
        }
        for (const ParameterPtr &parameter : qAsConst(n_classPtr->m_parameters)) {
            const ParameterPtr present = current->m_parameters.value(parameter->getId());
            if (!present.isNull() && !(n_sameObjectAllowed && present == parameter))
                throw ElementAlreadyExistExceptionSelko(
                    parameter->getId(), QStringLiteral("IParametersData"), ADD_PARAMETER_PTR);
        }
        for (const RulePtr &rule : qAsConst(n_classPtr->m_rules)) {
            const RulePtr present = current->m_rules.value(rule->getId());
            if (!present.isNull() && !(n_sameObjectAllowed && present == rule))
                throw ElementAlreadyExistExceptionSelko(
                    rule->getId(), QStringLiteral("IRuleData"), ADD_RULE_PTR);
        }
        for (const ConstraintPtr &constraint : qAsConst(n_classPtr->m_constraints)) {
            const ConstraintPtr present = current->m_constraints.value(constraint->getId());
            if (!present.isNull() && !(n_sameObjectAllowed && present == constraint))
                throw ElementAlreadyExistExceptionSelko(
                    constraint->getId(), QStringLiteral("IConstraintsData"), ADD_CONSTRAINT_PTR);
        }
        holder = current->parentClass();
    }
}

// ---------------------------------------------------------------------------------------------
// Look-ups

SelkoObjectType SelkoClass::getObjectTypeById(const QString &n_id) const
{
    // Classes below are found here; any other id goes on to the base method. The id of this class
    // also takes that second path, as m_allClasses does not list it.
    if (m_allClasses.contains(n_id))
        return OBJECT_CLASS;
    return BaseClassCommonData::getObjectTypeById(n_id);
}

SelkoClass::SelkoClassPtr SelkoClass::getClassById(const QString &n_id)
{
    // The class answers for its own id, which m_allClasses would miss. An id that is neither its
    // own nor that of a class below throws, whereas getOwnClassById returns null.
    if (n_id == getId())
        return self(QStringLiteral("getClassById(const QString &n_id)"));
    const auto it = m_allClasses.constFind(n_id);
    if (it == m_allClasses.constEnd())
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getClassById(const QString &n_id)"));
    return it.value();
}

SelkoClass::SelkoClassPtr SelkoClass::getOwnClassById(const QString &n_id) const
{
    // Looks at direct children only and gives a null pointer for an unknown id.
    return m_ownClasses.value(n_id);
}

bool SelkoClass::classContains(const QString &n_id) const
{
    // True for a class at any depth below, but not for this class itself.
    return m_allClasses.contains(n_id);
}

// Ownership is judged by object: another object that only shares the id is no child.
bool SelkoClass::isChild(ParameterPtr n_parameterPtr) const
{
    return holdsObject(m_ownParameters, n_parameterPtr);
}

bool SelkoClass::isChild(RulePtr n_rulePtr) const
{
    return holdsObject(m_ownRules, n_rulePtr);
}

bool SelkoClass::isChild(ConstraintPtr n_constrPtr) const
{
    return holdsObject(m_ownConstraints, n_constrPtr);
}

bool SelkoClass::isChild(SelkoClassPtr n_classPtr) const
{
    return holdsObject(m_ownClasses, n_classPtr);
}

int SelkoClass::getOwnClassesCount() const
{
    return m_ownClasses.size();
}

int SelkoClass::getAllClassesCount() const
{
    // Counts the subtree without this class: one child that has two children of its own gives 3,
    // while getOwnClassesCount() gives 1.
    return m_allClasses.size();
}

int SelkoClass::getOwnParametersCount() const
{
    return m_ownParameters.size();
}

int SelkoClass::getOwnRulesCount() const
{
    return m_ownRules.size();
}

int SelkoClass::getOwnConstraintsCount() const
{
    return m_ownConstraints.size();
}

QHash<QString, SelkoClass::SelkoClassPtr> SelkoClass::getOwnClassesHash() const
{
    // The caller gets a copy that shares its data until one side changes. Altering the copy leaves
    // the class alone, but the pointers in it lead to the real child objects.
    return m_ownClasses;
}

QHash<QString, SelkoClass::SelkoClassPtr> SelkoClass::getAllClassesHash() const
{
    return m_allClasses;
}

QHash<QString, SelkoClass::ParameterPtr> SelkoClass::getOwnParametersHash() const
{
    return m_ownParameters;
}

QHash<QString, SelkoClass::RulePtr> SelkoClass::getOwnRulesHash() const
{
    return m_ownRules;
}

QHash<QString, SelkoClass::ConstraintPtr> SelkoClass::getOwnConstraintsHash() const
{
    return m_ownConstraints;
}

QSet<SelkoClass::SelkoClassPtr> SelkoClass::getOwnClassesSet() const
{
    // Built anew on each call. The order of the set can differ from that of the hash, which
    // matters to callers that take the first match.
    return valuesSet(m_ownClasses);
}

QSet<SelkoClass::SelkoClassPtr> SelkoClass::getAllClassesSet() const
{
    return valuesSet(m_allClasses);
}

QSet<SelkoClass::ParameterPtr> SelkoClass::getOwnParametersSet() const
{
    return valuesSet(m_ownParameters);
}

QSet<SelkoClass::RulePtr> SelkoClass::getOwnRulesSet() const
{
    return valuesSet(m_ownRules);
}

QSet<SelkoClass::ConstraintPtr> SelkoClass::getOwnConstraintsSet() const
{
    return valuesSet(m_ownConstraints);
}

SelkoClass::SelkoClassPtr SelkoClass::getTemplateClass() const
{
    return m_templateClass;
}

void SelkoClass::setTemplateClass(SelkoClassPtr n_templateClass)
{
    // Stored as given, null included; neither the tree nor its hashes are affected.
    m_templateClass = n_templateClass;
}

int SelkoClass::getRelationsCount() const
{
    throwIfNull(m_relationsStorage, QStringLiteral("getRelationsCount()"));
    // addClass hands the storage on to child classes, so the number covers the relations of the
    // shared storage and not just those used by this class.
    return m_relationsStorage->getRelationsCount();
}

bool SelkoClass::isRelationExist(const QString &n_id) const
{
    throwIfNull(m_relationsStorage, QStringLiteral("isRelationExist(const QString &n_id)"));
    return m_relationsStorage->relationsContains(n_id);
}

// ---------------------------------------------------------------------------------------------
// Adding elements

void SelkoClass::addParameter(ParameterPtr n_parameterPtr)
{
    // The null test, self() and the owner test all come before the insertion, so a refusal leaves
    // the hashes as they were.
    throwIfNull(n_parameterPtr, ADD_PARAMETER_TO_OWN);
    const SelkoClassPtr me = self(ADD_PARAMETER_TO_OWN);
    const SelkoClassPtr owner = n_parameterPtr->getParent();
    // An element of another class moves only through that class's changeParent.
    if (!owner.isNull() && owner != me)
        throw BadNewObjectParent(n_parameterPtr->getId(), getId(), CLASS_NAME,
            QStringLiteral("addParameter(ParameterModel::ParameterModelPtr "
                           "n_parameterPtr)"));
    // Fills the hashes before the parent is set. A second call with the same parameter passes the
    // owner test, as this class is the owner by then, but is refused here because the id is
    // already in m_ownParameters.
    addParameterToOwn(n_parameterPtr);
    n_parameterPtr->setParent(me);
}

void SelkoClass::addRule(RulePtr n_rulePtr)
{
    throwIfNull(n_rulePtr, ADD_RULE_TO_OWN);
    const SelkoClassPtr me = self(ADD_RULE_TO_OWN);
    const SelkoClassPtr owner = n_rulePtr->getParent();
    if (!owner.isNull() && owner != me)
        throw BadNewObjectParent(n_rulePtr->getId(), getId(), CLASS_NAME,
            QStringLiteral("addRule(RuleModel::RuleModelPtr n_rulePtr)"));
    // If this throws, setParent is not reached and the rule keeps the parent, or the lack of one,
    // that it came with.
    addRuleToOwn(n_rulePtr);
    n_rulePtr->setParent(me);
}

void SelkoClass::addConstraint(ConstraintPtr n_constrPtr)
{
    throwIfNull(n_constrPtr, ADD_CONSTRAINT_TO_OWN);
    const SelkoClassPtr me = self(ADD_CONSTRAINT_TO_OWN);
    const SelkoClassPtr owner = n_constrPtr->getParent();
    if (!owner.isNull() && owner != me)
        throw BadNewObjectParent(n_constrPtr->getId(), getId(), CLASS_NAME,
            QStringLiteral("addConstraint(ConstraintModel::ConstraintModelPtr "
                           "n_constrPtr)"));
    // Same order as for parameters and rules. Links to the relation and to the inputs are not made
    // here; loading and copying add them afterwards as edges.
    addConstraintToOwn(n_constrPtr);
    n_constrPtr->setParent(me);
}

void SelkoClass::addParameterToOwn(ParameterPtr n_parameterPtr)
{
    throwIfNull(n_parameterPtr, ADD_PARAMETER_TO_OWN);
    // The own hash and the whole chain are checked before the first insertion, so a duplicate
    // changes neither this class nor its ancestors.
    if (m_ownParameters.contains(n_parameterPtr->getId()))
        throw ElementAlreadyExistExceptionSelko(
            n_parameterPtr->getId(), CLASS_NAME, ADD_PARAMETER_TO_OWN);
    checkChainCanTake(n_parameterPtr, false);
    m_ownParameters.insert(n_parameterPtr->getId(), n_parameterPtr);
    // Enters the parameter into the full hashes from here to the root. Both inserts belong
    // together: deleteParameterFromClass expects the id in the own hash and in the full hashes
    // alike.
    addParameterToAll(n_parameterPtr);
}

void SelkoClass::addRuleToOwn(RulePtr n_rulePtr)
{
    throwIfNull(n_rulePtr, ADD_RULE_TO_OWN);
    checkChainCanTake(n_rulePtr, false);
    if (m_ownRules.contains(n_rulePtr->getId()))
        throw ElementAlreadyExistExceptionSelko(n_rulePtr->getId(), CLASS_NAME, ADD_RULE_TO_OWN);
    // The full hashes are filled before the own one here. Both checks have passed by then, so a
    // refusal still comes before the first change.
    addRuleToAll(n_rulePtr);
    m_ownRules.insert(n_rulePtr->getId(), n_rulePtr);
}

void SelkoClass::addConstraintToOwn(ConstraintPtr n_constrPtr)
{
    throwIfNull(n_constrPtr, ADD_CONSTRAINT_TO_OWN);
    if (m_ownConstraints.contains(n_constrPtr->getId()))
        throw ElementAlreadyExistExceptionSelko(
            n_constrPtr->getId(), CLASS_NAME, ADD_CONSTRAINT_TO_OWN);
    checkChainCanTake(n_constrPtr, false);
    m_ownConstraints.insert(n_constrPtr->getId(), n_constrPtr);
    addConstraintToAll(n_constrPtr);
}

void SelkoClass::addParameterToAll(ParameterPtr n_parameterPtr)
{
    throwIfNull(n_parameterPtr,
        QStringLiteral("addParameterToAll(ParameterModel::ParameterModelPtr "
                       "n_parameterPtr)"));
    // Repeated although addParameterToOwn has checked already, because this method is also called
    // without it, for instance by addParametersToAll.
    checkChainCanTake(n_parameterPtr, false);
    SelkoClassPtr holder;
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        // Example: a parameter added to C, which lies under B under A, enters the full hashes of
        // C, B and A, but the own hash of C alone.
        current->addParameterPtr(n_parameterPtr);
        holder = current->parentClass();
    }
}

void SelkoClass::addRuleToAll(RulePtr n_rulePtr)
{
    throwIfNull(n_rulePtr, QStringLiteral("addRuleToAll(RuleModel::RuleModelPtr n_rulePtr)"));
    checkChainCanTake(n_rulePtr, false);
    SelkoClassPtr holder;
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        // Fills the hash of one class per step; the loop is what makes the rule visible from the
        // classes above.
        current->addRulePtr(n_rulePtr);
        holder = current->parentClass();
    }
}

void SelkoClass::addConstraintToAll(ConstraintPtr n_constrPtr)
{
    throwIfNull(n_constrPtr,
        QStringLiteral("addConstraintToAll(ConstraintModel::ConstraintModelPtr "
                       "n_constrPtr)"));
    // The chain is checked before the first write. If checking and writing went level by level, a
    // clash near the root would leave the constraint listed in the classes below it.
    checkChainCanTake(n_constrPtr, false);
    SelkoClassPtr holder;
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        current->addConstraintPtr(n_constrPtr);
        holder = current->parentClass();
    }
}

void SelkoClass::addParameterToAllInParent(ParameterPtr n_parameterPtr)
{
    // Starts one level up, so the hashes of this class are not touched. On a root the call does
    // nothing.
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->addParameterToAll(n_parameterPtr);
}

void SelkoClass::addRuleToAllInParent(RulePtr n_rulePtr)
{
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->addRuleToAll(n_rulePtr);
}

void SelkoClass::addConstraintToAllInParent(ConstraintPtr n_constrPtr)
{
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->addConstraintToAll(n_constrPtr);
}

void SelkoClass::addParametersOnlyToAll(const QSet<ParameterPtr> &n_parameters)
{
    // Works in three passes, for nulls, for ids already present and for the insertion, so a
    // refused entry stops the call before the first parameter is added. Ancestors are not updated;
    // addClassToAll calls this once for each level.
    for (const ParameterPtr &parameter : n_parameters)
        throwIfNull(parameter,
            QStringLiteral("addParametersOnlyToAll(QSet<ParameterModel::"
                           "ParameterModelPtr> n_parameters)"));
    for (const ParameterPtr &parameter : n_parameters) {
        if (parametersContains(parameter->getId()))
            throw ElementAlreadyExistExceptionSelko(
                parameter->getId(), QStringLiteral("IParametersData"), ADD_PARAMETER_PTR);
    }
    for (const ParameterPtr &parameter : n_parameters)
        addParameterPtr(parameter);
}

void SelkoClass::addRulesOnlyToAll(const QSet<RulePtr> &n_rules)
{
    for (const RulePtr &rule : n_rules)
        throwIfNull(rule,
            QStringLiteral("addRulesOnlyToAll(QSet<RuleModel::RuleModelPtr> "
                           "n_rules)"));
    // This test has to finish for the whole set before the insertion starts, or a clash would
    // leave part of the rules added.
    for (const RulePtr &rule : n_rules) {
        if (rulesContains(rule->getId()))
            throw ElementAlreadyExistExceptionSelko(
                rule->getId(), QStringLiteral("IRuleData"), ADD_RULE_PTR);
    }
    for (const RulePtr &rule : n_rules)
        addRulePtr(rule);
}

void SelkoClass::addConstraintsOnlyToAll(const QSet<ConstraintPtr> &n_constraints)
{
    // The same three passes as for parameters and rules; an empty set goes through without effect.
    for (const ConstraintPtr &constraint : n_constraints)
        throwIfNull(constraint,
            QStringLiteral("addConstraintsOnlyToAll(QSet<ConstraintModel::"
                           "ConstraintModelPtr> n_constraints)"));
    for (const ConstraintPtr &constraint : n_constraints) {
        if (constraintsContains(constraint->getId()))
            throw ElementAlreadyExistExceptionSelko(
                constraint->getId(), QStringLiteral("IConstraintsData"), ADD_CONSTRAINT_PTR);
    }
    for (const ConstraintPtr &constraint : n_constraints)
        addConstraintPtr(constraint);
}

void SelkoClass::addParametersToAll(const QSet<ParameterPtr> &n_parameters)
{
    // Each parameter is checked and added separately, so when a later one clashes, those before it
    // stay added. addParametersOnlyToAll differs in this.
    for (const ParameterPtr &parameter : n_parameters)
        addParameterToAll(parameter);
}

void SelkoClass::addParametersToAllinParent(
    SelkoClassPtr n_class, const QSet<ParameterPtr> &n_parameters)
{
    throwIfNull(n_class,
        QStringLiteral("addParametersToAllinParent(SelkoClass::SelkoClassPtr "
                       "n_class, QSet<ParameterModel::ParameterModelPtr> "
                       "n_parameters)"));
    // Acts on n_class and its ancestors. The object the method is called on plays no part, unless
    // it is one of them.
    for (const ParameterPtr &parameter : n_parameters)
        n_class->addParameterToAll(parameter);
}

void SelkoClass::addRulesToAllInParent(SelkoClassPtr n_class, const QSet<RulePtr> &n_rules)
{
    throwIfNull(n_class,
        QStringLiteral("addRulesToAllInParent(SelkoClass::SelkoClassPtr "
                       "n_class, QSet<RuleModel::RuleModelPtr> n_rules)"));
    for (const RulePtr &rule : n_rules)
        n_class->addRuleToAll(rule);
}

void SelkoClass::addConstraintsToAllInParent(
    SelkoClassPtr n_class, const QSet<ConstraintPtr> &n_constraints)
{
    throwIfNull(n_class,
        QStringLiteral("addConstraintsToAllInParent(SelkoClass::SelkoClassPtr "
                       "n_class, QSet<ConstraintModel::ConstraintModelPtr> "
                       "n_constraints)"));
    for (const ConstraintPtr &constraint : n_constraints)
        n_class->addConstraintToAll(constraint);
}

// ---------------------------------------------------------------------------------------------
// Child classes

void SelkoClass::addClass(SelkoClassPtr n_childClass)
{
    throwIfNull(n_childClass, ADD_CLASS);
    const SelkoClassPtr me = self(ADD_CLASS);
    // The refusals come before the first change: an id already among the children, a foreign
    // parent or a cycle, an id taken somewhere in the chain, and a tree that would get too deep.
    if (m_ownClasses.contains(n_childClass->getId()))
        throw ElementAlreadyExistExceptionSelko(n_childClass->getId(), CLASS_NAME, ADD_CLASS);
    const SelkoClassPtr owner = n_childClass->parentClass();
    // A class of another parent moves through that parent's changeParent; a class above
    // this one (or this one) would close a cycle.
    if ((!owner.isNull() && owner != me) || n_childClass->isSelfOrAncestorOf(this))
        throw BadNewObjectParent(n_childClass->getId(), getId(), CLASS_NAME, ADD_CLASS);
    checkChainCanTake(n_childClass, false);
    checkDepthCanTake(n_childClass, ADD_CLASS);

    // Has to come before setParent, which asks isChild to tell an insertion under way from a
    // request to add. With the child not yet listed, setParent would call addClass again, and that
    // would repeat without end.
    m_ownClasses.insert(n_childClass->getId(), n_childClass);
    n_childClass->setParent(me);
    addClassToAll(n_childClass);
    // The child takes over the storage of this class, so that relation look-ups in parent and
    // child refer to the same relations.
    n_childClass->setRelationsStorage(m_relationsStorage);
}

void SelkoClass::addClassToAll(SelkoClassPtr n_childClass)
{
    throwIfNull(n_childClass, ADD_CLASS_TO_ALL);
    // One check covers the subtree and the whole chain, so the tests inside the OnlyToAll methods
    // do not stop the walk halfway.
    checkChainCanTake(n_childClass, false);
    // The contents of the subtree are collected once, before the walk, and then written into each
    // level up to the root. The child's own hashes are only read.
    const QList<SelkoClassPtr> descendants = n_childClass->m_allClasses.values();
    const QSet<ParameterPtr> parameters = valuesSet(n_childClass->m_parameters);
    const QSet<RulePtr> rules = valuesSet(n_childClass->m_rules);
    const QSet<ConstraintPtr> constraints = valuesSet(n_childClass->m_constraints);
    SelkoClassPtr holder;
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        current->m_allClasses.insert(n_childClass->getId(), n_childClass);
        for (const SelkoClassPtr &descendant : descendants)
            current->m_allClasses.insert(descendant->getId(), descendant);
        // The child's full hash was the source, so parameters of deeper classes come along: a
        // child with one parameter and a grandchild with another bring two.
        current->addParametersOnlyToAll(parameters);
        current->addRulesOnlyToAll(rules);
        current->addConstraintsOnlyToAll(constraints);
        holder = current->parentClass();
    }
}

void SelkoClass::addClassToAllInParent(SelkoClassPtr n_childClass)
{
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->addClassToAll(n_childClass);
}

void SelkoClass::addClassesToAllinParent(
    SelkoClassPtr n_class, const QSet<SelkoClassPtr> &n_classes)
{
    throwIfNull(n_class,
        QStringLiteral("addClassesToAllinParent(SelkoClass::SelkoClassPtr "
                       "n_class, QSet<SelkoClass::SelkoClassPtr> n_classes)"));
    for (const SelkoClassPtr &childClass : n_classes)
        n_class->addClassToAll(childClass);
}

// Setting a parent is a tree operation, not a plain assignment. A class with another parent is
// moved, one that the new parent already lists just gets the pointer, and one without a parent is
// added.
void SelkoClass::setParent(SelkoClassPtr n_parent)
{
    const QString method = QStringLiteral("setParent(SelkoClass::SelkoClassPtr n_parent)");
    throwIfNull(n_parent, method);
    const SelkoClassPtr current = parentClass();
    if (current == n_parent)
        return;
    const SelkoClassPtr me = self(method);
    // The old parent must run the move, as changeParent accepts only its own children. It takes
    // this class out before adding it again, so setParent is entered once more, then without a
    // current parent.
    if (!current.isNull()) {
        current->changeParent(me, n_parent);
        return;
    }
    // Reached from addClass, which lists the child before calling here, so the pointer is all that
    // is left to set.
    if (n_parent->isChild(me)) {
        BaseObjectParent::setParent(n_parent);
        return;
    }
    n_parent->addClass(me);
}

void SelkoClass::removeParent()
{
    const QString method = QStringLiteral("removeParent()");
    const SelkoClassPtr current = parentClass();
    if (current.isNull())
        throw NoParentException(getId(), CLASS_NAME, method);
    const SelkoClassPtr me = self(method);
    // While the parent still lists this class, the removal is left to it, with external edges cut.
    // deleteChildClass takes the class off the list and calls removeParent again, and that second
    // call goes on to the base method.
    if (current->isChild(me)) {
        current->deleteChildClass(me, true);
        return;
    }
    BaseObjectParent::removeParent();
}

void SelkoClass::addConnections(const QString &n_ruleId, const QHash<QString, QString> &n_outputs)
{
    // The hash maps a name to a parameter id, and for an output the rule is the source of the
    // edge: key a with value p gives addEdge(n_ruleId, p, a).
    for (auto it = n_outputs.cbegin(); it != n_outputs.cend(); ++it)
        addEdge(n_ruleId, it.value(), it.key());
}

void SelkoClass::addConnections(const QHash<QString, QString> &n_inputs, const QString &n_elementId)
{
    // For an input the parameter is the source and the rule or constraint the target: key a with
    // value p gives addEdge(p, n_elementId, a).
    for (auto it = n_inputs.cbegin(); it != n_inputs.cend(); ++it)
        addEdge(it.value(), n_elementId, it.key());
}

void SelkoClass::clearOwnParameters()
{
    // Empties the own hash alone; the parameters stay listed in m_parameters and keep their
    // parent.
    m_ownParameters.clear();
}

void SelkoClass::clearOwnRules()
{
    m_ownRules.clear();
}

void SelkoClass::clearOwnConstraints()
{
    m_ownConstraints.clear();
}

void SelkoClass::clearOwnClasses()
{
    m_ownClasses.clear();
}

void SelkoClass::clearParameters()
{
    // The own and the full hash are emptied together, so the own one cannot list something that
    // the full one lacks. Hashes of other classes are not touched.
    clearOwnParameters();
    m_parameters.clear();
}

void SelkoClass::clearRules()
{
    clearOwnRules();
    m_rules.clear();
}

void SelkoClass::clearConstraints()
{
    clearOwnConstraints();
    m_constraints.clear();
}

void SelkoClass::clearClasses()
{
    clearOwnClasses();
    m_allClasses.clear();
}

// ---------------------------------------------------------------------------------------------
// Placement of rules and constraints, changes of parent

bool SelkoClass::isNormalRuleLevel(RulePtr n_rulePtr) const
{
    throwIfNull(n_rulePtr, QStringLiteral("isNormalRuleLevel(RuleModel::RuleModelPtr n_rulePtr)"));
    // A rule may sit where all its parameters can be seen, so each input id must be known to this
    // class, that is, belong to it or to a class below. A rule without linked parameters fits into
    // any class.
    const QHash<QString, QString> inputs = n_rulePtr->getInputParametersIds();
    for (const QString &id : inputs) {
        if (!parametersContains(id))
            return false;
    }
    // Outputs have to pass the same test. A rule that reads p1 of class A and writes p2 of its
    // sibling B fits neither of them, but does fit their parent.
    const QHash<QString, QString> outputs = n_rulePtr->getOutputParametersIds();
    for (const QString &id : outputs) {
        if (!parametersContains(id))
            return false;
    }
    return true;
}

bool SelkoClass::isNormalRuleLevel(RulePtr n_rulePtr, SelkoClassPtr n_class)
{
    throwIfNull(n_class,
        QStringLiteral("isNormalRuleLevel(RuleModel::RuleModelPtr n_rulePtr, "
                       "SelkoClass::SelkoClassPtr n_class)"));
    // The question goes to n_class and not to this object; changeParent uses this to test the
    // target before the move.
    return n_class->isNormalRuleLevel(n_rulePtr);
}

bool SelkoClass::isNormalConstraintLevel(ConstraintPtr n_constraintPtr) const
{
    throwIfNull(n_constraintPtr,
        QStringLiteral("isNormalConstraintLevel(ConstraintModel::ConstraintModelPtr "
                       "n_constraintPtr)"));
    // Constraints have inputs and no outputs, so one loop is enough.
    const QHash<QString, QString> inputs = n_constraintPtr->getInputParametersIds();
    for (const QString &id : inputs) {
        if (!parametersContains(id))
            return false;
    }
    return true;
}

bool SelkoClass::isNormalConstraintLevel(ConstraintPtr n_constraintPtr, SelkoClassPtr n_class)
{
    throwIfNull(n_class,
        QStringLiteral("isNormalConstraintLevel(ConstraintModel::ConstraintModelPtr "
                       "n_constraintPtr, SelkoClass::SelkoClassPtr n_class)"));
    return n_class->isNormalConstraintLevel(n_constraintPtr);
}

SelkoClass::SelkoClassPtr SelkoClass::getMinRuleLevel(RulePtr n_rulePtr)
{
    const QString method = QStringLiteral("getMinRuleLevel(RuleModel::RuleModelPtr n_rulePtr)");
    throwIfNull(n_rulePtr, method);
    // Goes down as long as a child sees all the parameters too. Example: R has child A, A has
    // child B, and the parameters are in B. R, A and B all fit, and B has no fitting child, so B
    // is returned.
    if (isNormalRuleLevel(n_rulePtr)) {
        const QHash<QString, SelkoClassPtr> children = m_ownClasses;
        for (const SelkoClassPtr &child : children) {
            // At most one child can fit a rule that has parameters: the same parameter id in two
            // siblings would have clashed in the full hash of this class.
            if (child->isNormalRuleLevel(n_rulePtr))
                return child->getMinRuleLevel(n_rulePtr);
        }
        return self(method);
    }
    const SelkoClassPtr parent = parentClass();
    // If not even the root sees all the parameters, the climb ends here with an exception.
    // Otherwise it stops at the first ancestor that sees them.
    throwIfNull(parent, method);
    if (parent->isNormalRuleLevel(n_rulePtr))
        return parent;
    return parent->getMinRuleLevel(n_rulePtr);
}

SelkoClass::SelkoClassPtr SelkoClass::getMinConstraintLevel(ConstraintPtr n_constraintPtr)
{
    const QString method = QStringLiteral(
        "getMinConstraintLevel(ConstraintModel::ConstraintModelPtr n_constraintPtr)");
    throwIfNull(n_constraintPtr, method);
    // Works like getMinRuleLevel: down while a child sees all the inputs, or up until an ancestor
    // does.
    if (isNormalConstraintLevel(n_constraintPtr)) {
        const QHash<QString, SelkoClassPtr> children = m_ownClasses;
        for (const SelkoClassPtr &child : children) {
            if (child->isNormalConstraintLevel(n_constraintPtr))
                return child->getMinConstraintLevel(n_constraintPtr);
        }
        return self(method);
    }
    const SelkoClassPtr parent = parentClass();
    throwIfNull(parent, method);
    if (parent->isNormalConstraintLevel(n_constraintPtr))
        return parent;
    return parent->getMinConstraintLevel(n_constraintPtr);
}

void SelkoClass::setMinLevelToRule(RulePtr n_rulePtr)
{
    const QString method
        = QStringLiteral("setRuleMinLevel(BaseClassCommonData::RuleSharedPtr n_rulePtr)");
    throwIfNull(n_rulePtr, method);
    if (!rulesContains(n_rulePtr->getId()))
        throw NoElementExceptionSelko(n_rulePtr->getId(), CLASS_NAME, method);
    // changeParent demands that this class owns the rule, so callers go through the rule's own
    // class, as setMinLevelToRules does. If the level is right already, it returns without a move.
    changeParent(n_rulePtr, getMinRuleLevel(n_rulePtr));
}

void SelkoClass::setMinLevelToConstraint(ConstraintPtr n_constraintPtr)
{
    const QString method = QStringLiteral(
        "setConstraintMinLevel(BaseClassCommonData::ConstraintSharedPtr n_constraintPtr)");
    throwIfNull(n_constraintPtr, method);
    if (!constraintsContains(n_constraintPtr->getId()))
        throw NoElementExceptionSelko(n_constraintPtr->getId(), CLASS_NAME, method);
    // The level is worked out before the move starts, so when no class fits, the exception leaves
    // the constraint where it was.
    changeParent(n_constraintPtr, getMinConstraintLevel(n_constraintPtr));
}

void SelkoClass::setMinLevelToRules(QSet<RulePtr> &n_rules)
{
    const QString method
        = QStringLiteral("setMinLevelToRules(QSet<RuleModel::RuleModelPtr> &n_rules)");
    // Each rule is moved by its own class, because changeParent refuses a rule that is not its
    // child; the set may therefore mix rules of several classes. A null rule or one without a
    // parent ends the call, with the rules before it already handled.
    for (const RulePtr &rule : qAsConst(n_rules)) {
        throwIfNull(rule, method);
        const SelkoClassPtr owner = rule->getParent();
        if (owner.isNull())
            throw NoParentException(rule->getId(), CLASS_NAME, method);
        owner->setMinLevelToRule(rule);
    }
}

void SelkoClass::setMinLevelToConstraints(QSet<ConstraintPtr> &n_constraints)
{
    const QString method = QStringLiteral(
        "setMinLevelToConstraints(QSet<ConstraintModel::ConstraintModelPtr> &n_constraints)");
    // The loop reads the set through a const view, so the caller's set is not changed, although
    // the constraints in it may get a new owner.
    for (const ConstraintPtr &constraint : qAsConst(n_constraints)) {
        throwIfNull(constraint, method);
        const SelkoClassPtr owner = constraint->getParent();
        if (owner.isNull())
            throw NoParentException(constraint->getId(), CLASS_NAME, method);
        owner->setMinLevelToConstraint(constraint);
    }
}

void SelkoClass::changeRulesLevelIfNeed(const QList<RulePtr> &n_rules)
{
    // The level is searched from this class, so it should be one in the tree that holds the
    // parameters. Null entries are skipped here, whereas setMinLevelToRules refuses them.
    for (const RulePtr &rule : n_rules) {
        if (rule.isNull())
            continue;
        rule->setParent(getMinRuleLevel(rule));
    }
}

void SelkoClass::changeConstraintsLevelIfNeed(const QList<ConstraintPtr> &n_constraints)
{
    for (const ConstraintPtr &constraint : n_constraints) {
        if (constraint.isNull())
            continue;
        constraint->setParent(getMinConstraintLevel(constraint));
    }
}

void SelkoClass::changeParent(RulePtr n_rulePtr, SelkoClassPtr n_newParent)
{
    const QString method = QStringLiteral("changeParent(BaseClassCommonData::RuleSharedPtr "
                                          "n_rulePtr, SelkoClass::SelkoClassPtr n_newParent)");
    throwIfNull(n_rulePtr, method);
    throwIfNull(n_newParent, method);
    // Ownership is required and not just visibility: a rule that this class knows from a class
    // below is refused.
    if (!isChild(n_rulePtr))
        throw NotObjectOwner(n_rulePtr->getId(), getId(), CLASS_NAME, method);
    if (n_rulePtr->getParent() == n_newParent)
        return;
    if (!isNormalRuleLevel(n_rulePtr, n_newParent))
        throw BadNewObjectParent(n_rulePtr->getId(), n_newParent->getId(), CLASS_NAME, method);
    if (n_newParent->m_ownRules.contains(n_rulePtr->getId()))
        throw ElementAlreadyExistExceptionSelko(n_rulePtr->getId(), CLASS_NAME, ADD_RULE_TO_OWN);
    // Passes true because the rule is still listed here and in ancestors shared with the new
    // parent. The refusals have to come before the deletion; after it, a failed addition would
    // leave the rule without a class.
    n_newParent->checkChainCanTake(n_rulePtr, true);
    // The edges are kept, so the rule retains its parameters and relation. The deletion also
    // removes the parent, as addRule would otherwise refuse the rule as belonging to another
    // class.
    deleteRuleFromClass(n_rulePtr, false);
    n_newParent->addRule(n_rulePtr);
}

void SelkoClass::changeParent(ConstraintPtr n_constraintPtr, SelkoClassPtr n_newParent)
{
    const QString method
        = QStringLiteral("changeParent(BaseClassCommonData::ConstraintSharedPtr n_constraintPtr, "
                         "SelkoClass::SelkoClassPtr n_newParent)");
    throwIfNull(n_constraintPtr, method);
    throwIfNull(n_newParent, method);
    if (!isChild(n_constraintPtr))
        throw NotObjectOwner(n_constraintPtr->getId(), getId(), CLASS_NAME, method);
    if (n_constraintPtr->getParent() == n_newParent)
        return;
    if (!isNormalConstraintLevel(n_constraintPtr, n_newParent))
        throw BadNewObjectParent(
            n_constraintPtr->getId(), n_newParent->getId(), CLASS_NAME, method);
    if (n_newParent->m_ownConstraints.contains(n_constraintPtr->getId()))
        throw ElementAlreadyExistExceptionSelko(
            n_constraintPtr->getId(), CLASS_NAME, ADD_CONSTRAINT_TO_OWN);
    // Same pattern as for rules: check the chain with the object itself allowed, take it out with
    // its edges kept, then add it like a new one.
    n_newParent->checkChainCanTake(n_constraintPtr, true);
    deleteConstraintFromClass(n_constraintPtr, false);
    n_newParent->addConstraint(n_constraintPtr);
}

void SelkoClass::changeParent(ParameterPtr n_parameterPtr, SelkoClassPtr n_newParent)
{
    const QString method
        = QStringLiteral("changeParent(BaseClassCommonData::ParameterSharedPtr n_parameterPtr, "
                         "SelkoClass::SelkoClassPtr n_newParent)");
    throwIfNull(n_parameterPtr, method);
    throwIfNull(n_newParent, method);
    if (!isChild(n_parameterPtr))
        throw NotObjectOwner(n_parameterPtr->getId(), getId(), CLASS_NAME, method);
    if (n_parameterPtr->getParent() == n_newParent)
        return;
    // A class that already holds another element under this id refuses it before anything
    // moves.
    if (n_newParent->m_ownParameters.contains(n_parameterPtr->getId()))
        throw ElementAlreadyExistExceptionSelko(
            n_parameterPtr->getId(), CLASS_NAME, ADD_PARAMETER_TO_OWN);
    n_newParent->checkChainCanTake(n_parameterPtr, true);

    // Between these two calls the parameter is in no class. Its links to rules and constraints
    // stay in place and are read right below.
    deleteParameterFromClass(n_parameterPtr, false);
    n_newParent->addParameter(n_parameterPtr);

    // Linked rules and constraints may have lost sight of the parameter. Example: p moves from A
    // up to its parent R. A rule in A that reads p no longer fits A, and getMinRuleLevel, asked on
    // A, returns R if R sees the other parameters too.
    QList<RulePtr> rules = n_parameterPtr->getInputRules();
    rules.append(n_parameterPtr->getOutputRules());
    changeRulesLevelIfNeed(rules);
    changeConstraintsLevelIfNeed(n_parameterPtr->getConstraints());
}

void SelkoClass::changeParent(SelkoClassPtr n_classPtr, SelkoClassPtr n_newParent)
{
    const QString method = QStringLiteral("changeParent(SelkoClass::SelkoClassPtr n_classPtr, "
                                          "SelkoClass::SelkoClassPtr n_newParent)");
    throwIfNull(n_classPtr, method);
    throwIfNull(n_newParent, method);
    if (!isChild(n_classPtr))
        throw NotObjectOwner(n_classPtr->getId(), getId(), CLASS_NAME, method);
    if (n_classPtr->parentClass() == n_newParent)
        return;
    // A class cannot go under itself or under one of its descendants, as the branch would then
    // form a cycle without a root.
    if (n_classPtr->isSelfOrAncestorOf(n_newParent.data()))
        throw BadNewObjectParent(n_classPtr->getId(), n_newParent->getId(), CLASS_NAME, method);
    if (n_newParent->m_ownClasses.contains(n_classPtr->getId()))
        throw ElementAlreadyExistExceptionSelko(n_classPtr->getId(), CLASS_NAME, ADD_CLASS);
    // Both checks run while the class is still in its old place. The new parent does not lie
    // inside the moved subtree, so the number of levels above it is the same before and after the
    // move.
    n_newParent->checkChainCanTake(n_classPtr, true);
    n_newParent->checkDepthCanTake(n_classPtr, method);

    // With false, the links between the subtree and the rest of the tree survive the move, and the
    // levels of the rules behind them are corrected below.
    deleteChildClass(n_classPtr, false);
    n_newParent->addClass(n_classPtr);

    // Two groups may now have the wrong level: rules elsewhere that are linked to a parameter of
    // the subtree, and the rules inside it. Example: a rule of the old parent that reads p of the
    // moved class no longer sees p and climbs to an ancestor that does.
    QSet<RulePtr> rules = getExternalRulesForClass(n_classPtr);
    rules.unite(valuesSet(n_classPtr->m_rules));
    setMinLevelToRules(rules);
    QSet<ConstraintPtr> constraints = getExternalConstraintForClass(n_classPtr);
    // Uniting sets removes duplicates, so a constraint found through two parameters is handled
    // once.
    constraints.unite(valuesSet(n_classPtr->m_constraints));
    setMinLevelToConstraints(constraints);
}

// ---------------------------------------------------------------------------------------------
// Removal

void SelkoClass::deleteParameterFromClass(ParameterPtr n_parameterPtr, bool n_deleteEdges)
{
    const QString method = QStringLiteral("deleteParameterFromClass(ParameterModel::"
                                          "ParameterModelPtr n_parameterPtr, bool n_deleteEdges)");
    throwIfNull(n_parameterPtr, method);
    if (!isChild(n_parameterPtr))
        throw NotObjectOwner(n_parameterPtr->getId(), getId(), CLASS_NAME, method);
    // true is for a real removal, where the links have to go as well. changeParent passes false,
    // and the links then travel with the parameter.
    if (n_deleteEdges)
        deleteAllParameterEdges(n_parameterPtr);
    // The own hash comes first, then the full hashes up to the root, and the parent pointer goes
    // last.
    m_ownParameters.remove(n_parameterPtr->getId());
    deleteParameterFromAll(n_parameterPtr->getId());
    n_parameterPtr->removeParent();
}

void SelkoClass::deleteRuleFromClass(RulePtr n_rulePtr, bool n_deleteEdges)
{
    const QString method = QStringLiteral("deleteRuleFromClass(RuleModel::RuleModelPtr n_rulePtr)");
    throwIfNull(n_rulePtr, method);
    if (!isChild(n_rulePtr))
        throw NotObjectOwner(n_rulePtr->getId(), getId(), CLASS_NAME, method);
    if (n_deleteEdges)
        deleteAllRuleEdges(n_rulePtr);
    // n_rulePtr is passed by value and keeps the rule alive, even if the hashes held the last
    // other pointers to it.
    m_ownRules.remove(n_rulePtr->getId());
    deleteRuleFromAll(n_rulePtr->getId());
    n_rulePtr->removeParent();
}

void SelkoClass::deleteConstraintFromClass(ConstraintPtr n_constrPtr, bool n_deleteEdges)
{
    const QString method = QStringLiteral(
        "deleteConstraintFromClass(ConstraintModel::ConstraintModelPtr n_constrPtr)");
    throwIfNull(n_constrPtr, method);
    if (!isChild(n_constrPtr))
        throw NotObjectOwner(n_constrPtr->getId(), getId(), CLASS_NAME, method);
    if (n_deleteEdges)
        deleteAllConstraintEdges(n_constrPtr);
    // After these steps the classes from here to the root no longer list the constraint, so it can
    // be added to another class.
    m_ownConstraints.remove(n_constrPtr->getId());
    deleteConstraintFromAll(n_constrPtr->getId());
    n_constrPtr->removeParent();
}

void SelkoClass::deleteParameterFromClass(const QString &n_parameterId, bool n_deleteEdges)
{
    // Finds the object by id and leaves the ownership test to the pointer version, which refuses a
    // parameter that this class does not own itself.
    deleteParameterFromClass(getParameter(n_parameterId), n_deleteEdges);
}

void SelkoClass::deleteRuleFromClass(const QString &n_ruleId, bool n_deleteEdges)
{
    deleteRuleFromClass(getRule(n_ruleId), n_deleteEdges);
}

void SelkoClass::deleteConstraintFromClass(const QString &n_constrId, bool n_deleteEdges)
{
    deleteConstraintFromClass(getConstraint(n_constrId), n_deleteEdges);
}

void SelkoClass::deleteParameterFromAll(const QString &n_parameterID)
{
    const QString method = QStringLiteral("deleteParameterFromAll(const QString &n_parameterID)");
    SelkoClassPtr holder;
    // First pass, reading only: if a class of the chain lacks the id, the exception comes before
    // the first removal.
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        if (!current->parametersContains(n_parameterID))
            throw NoElementExceptionSelko(n_parameterID, CLASS_NAME, method);
        holder = current->parentClass();
    }
    // holder is null again after the first pass and can serve the second, which removes the entry
    // at each level. The own hash of the class is left to the caller.
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        current->deleteParameter(n_parameterID);
        holder = current->parentClass();
    }
}

void SelkoClass::deleteRuleFromAll(const QString &n_ruleId)
{
    const QString method = QStringLiteral("deleteRuleFromAll(const QString &n_ruleId)");
    SelkoClassPtr holder;
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        // The id must be known on each level up to the root, which is what the adding methods
        // establish.
        if (!current->rulesContains(n_ruleId))
            throw NoElementExceptionSelko(n_ruleId, CLASS_NAME, method);
        holder = current->parentClass();
    }
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        current->deleteRule(n_ruleId);
        holder = current->parentClass();
    }
}

void SelkoClass::deleteConstraintFromAll(const QString &n_constrId)
{
    const QString method = QStringLiteral("deleteConstrFromAll(const QString &n_constrId)");
    SelkoClassPtr holder;
    // Two passes here as well, so a throw leaves the chain as it was.
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        if (!current->constraintsContains(n_constrId))
            throw NoElementExceptionSelko(n_constrId, CLASS_NAME, method);
        holder = current->parentClass();
    }
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        current->deleteConstraint(n_constrId);
        holder = current->parentClass();
    }
}

void SelkoClass::deleteParameterFromAllInParent(const QString &n_parameterID)
{
    // Begins at the parent, so this class keeps the parameter in its own hashes. On a root there
    // is nothing to do.
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->deleteParameterFromAll(n_parameterID);
}

void SelkoClass::deleteRuleFromAllInParent(const QString &n_ruleId)
{
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->deleteRuleFromAll(n_ruleId);
}

void SelkoClass::deleteConstraintFromAllInParent(const QString &n_constrId)
{
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->deleteConstraintFromAll(n_constrId);
}

void SelkoClass::deleteParameterFromAllInParent(ParameterPtr n_parameterPtr)
{
    throwIfNull(n_parameterPtr,
        QStringLiteral("deleteParameterFromAllInParent(ParameterModel::"
                       "ParameterModelPtr n_parameterPtr)"));
    deleteParameterFromAllInParent(n_parameterPtr->getId());
}

void SelkoClass::deleteChildClass(SelkoClassPtr n_classPtr, bool n_deleteEdges)
{
    const QString method = QStringLiteral("deleteChildClass(SelkoClass::SelkoClassPtr n_classPtr)");
    throwIfNull(n_classPtr, method);
    if (!isChild(n_classPtr))
        throw NotObjectOwner(n_classPtr->getId(), getId(), CLASS_NAME, method);

    // Takes the class and its descendants off the class lists from here to the root. Like the
    // deletions below, it runs on this class and not on n_classPtr, so the detached subtree keeps
    // its own hashes and can be added elsewhere as a whole.
    deleteChildClassFromAll(n_classPtr);
    // The child's full hash also lists the rules of its descendants, so one loop covers the
    // subtree.
    const QList<QString> ruleIds = n_classPtr->m_rules.keys();
    for (const QString &id : ruleIds)
        deleteRuleFromAll(id);
    const QList<QString> constraintIds = n_classPtr->m_constraints.keys();
    for (const QString &id : constraintIds)
        deleteConstraintFromAll(id);
    const QHash<QString, ParameterPtr> parameters = n_classPtr->m_parameters;
    for (const ParameterPtr &parameter : parameters) {
        // For a real removal the links across the border are cut. A linked rule counts as external
        // when the full hash of the class that owns the parameter does not hold it.
        if (n_deleteEdges) {
            cutExternalEdges(
                parameter, getExternalInputRules(parameter), getExternalOutputRules(parameter));
            // A constraint takes parameters as inputs, so the parameter is the source of the edge
            // to cut.
            const QSet<ConstraintPtr> constraints = getExternalConstraints(parameter);
            for (const ConstraintPtr &constraint : constraints)
                deleteEdge(parameter, constraint, QString());
        }
        deleteParameterFromAll(parameter->getId());
    }
    // Has to come before removeParent, which would otherwise still find the class listed here and
    // call deleteChildClass again.
    m_ownClasses.remove(n_classPtr->getId());
    n_classPtr->removeParent();
}

void SelkoClass::deleteChildClass(const QString &n_classId, bool n_deleteEdges)
{
    // getClassById also finds this class and classes further down; the ownership test of the
    // pointer version refuses those.
    deleteChildClass(getClassById(n_classId), n_deleteEdges);
}

void SelkoClass::deleteChildClassFromAll(SelkoClassPtr n_classPtr)
{
    const QString method = QStringLiteral("deleteChildClassFromAll(const QString &n_id)");
    throwIfNull(n_classPtr, method);
    SelkoClassPtr holder;
    // Checks the chain before the first removal, as the other deletions do.
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        if (!current->m_allClasses.contains(n_classPtr->getId()))
            throw NoElementExceptionSelko(n_classPtr->getId(), CLASS_NAME, method);
        holder = current->parentClass();
    }
    // The descendants have to go too: when B, which holds C, is removed from A, the ids of B and C
    // leave m_allClasses of A and its ancestors, while B still lists C.
    const QList<QString> descendantIds = n_classPtr->m_allClasses.keys();
    for (SelkoClass *current = this; current != nullptr; current = holder.data()) {
        current->m_allClasses.remove(n_classPtr->getId());
        for (const QString &id : descendantIds)
            current->m_allClasses.remove(id);
        holder = current->parentClass();
    }
}

void SelkoClass::deleteChildClassFromAllInParent(SelkoClassPtr n_classPtr)
{
    const SelkoClassPtr parent = parentClass();
    if (!parent.isNull())
        parent->deleteChildClassFromAll(n_classPtr);
}

// The typed edge operations use no state of the class, so any class may cut an edge whatever
// the rule's owner.
void SelkoClass::cutExternalEdges(
    ParameterPtr n_parameterPtr, const QSet<RulePtr> &n_producing, const QSet<RulePtr> &n_consuming)
{
    // A rule that writes the parameter is the source of the edge, and one that reads it, as in the
    // next loop, is the target.
    for (const RulePtr &rule : n_producing)
        deleteEdge(rule, n_parameterPtr, QString());
    for (const RulePtr &rule : n_consuming) {
        // A rule that takes the parameter under several names is listed once per name.
        const QWeakPointer<RuleVertexPtrConn> entry
            = QSharedPointer<RuleVertexPtrConn>(rule).toWeakRef();
        // Cuts once in any case and goes on while the parameter still lists the rule. A rule that
        // reads p under the names a and b is listed twice, so with one entry cut per call the loop
        // runs twice.
        do {
            deleteEdge(n_parameterPtr, rule, QString());
        } while (n_parameterPtr->m_adjacentOutVertices.contains(entry));
    }
}

void SelkoClass::deleteParameterExternalEdges(ParameterPtr n_parameter)
{
    const QString method = QStringLiteral(
        "deleteParameterExternalEdges(ParameterModel::ParameterModelPtr n_parameter)");
    throwIfNull(n_parameter, method);
    if (!isChild(n_parameter))
        throw NotObjectOwner(n_parameter->getId(), getId(), CLASS_NAME, method);
    // From the parameter's side, input rules are those that write it and output rules those that
    // read it.
    QSet<RulePtr> producing;
    for (const RulePtr &rule : n_parameter->getInputRules()) {
        // External means that the full hash of this class does not hold that very rule, so rules
        // of the classes below count as internal.
        if (!rule.isNull() && !holdsObject(m_rules, rule))
            producing.insert(rule);
    }
    QSet<RulePtr> consuming;
    for (const RulePtr &rule : n_parameter->getOutputRules()) {
        if (!rule.isNull() && !holdsObject(m_rules, rule))
            consuming.insert(rule);
    }
    cutExternalEdges(n_parameter, producing, consuming);
}

QSet<SelkoClass::RulePtr> SelkoClass::getExternalInputRules(const ParameterPtr n_parameterPtr)
{
    const QString method = QStringLiteral(
        "getExternalInputRules(const ParameterModel::ParameterModelPtr n_parameterPtr)");
    throwIfNull(n_parameterPtr, method);
    // The border is drawn around the class that owns the parameter, not around the object the
    // method is called on. A parameter without an owner is therefore refused.
    const SelkoClassPtr owner = n_parameterPtr->getParent();
    throwIfNull(owner, method);
    QSet<RulePtr> result;
    for (const RulePtr &rule : n_parameterPtr->getInputRules()) {
        if (!rule.isNull() && !holdsObject(owner->m_rules, rule))
            result.insert(rule);
    }
    return result;
}

QSet<SelkoClass::RulePtr> SelkoClass::getExternalOutputRules(const ParameterPtr n_parameterPtr)
{
    const QString method = QStringLiteral(
        "getExternalOutputRules(const ParameterModel::ParameterModelPtr n_parameterPtr)");
    throwIfNull(n_parameterPtr, method);
    const SelkoClassPtr owner = n_parameterPtr->getParent();
    throwIfNull(owner, method);
    QSet<RulePtr> result;
    // The set lists a rule once even if it reads the parameter under two names; cutExternalEdges
    // deals with the additional entries.
    for (const RulePtr &rule : n_parameterPtr->getOutputRules()) {
        if (!rule.isNull() && !holdsObject(owner->m_rules, rule))
            result.insert(rule);
    }
    return result;
}

QSet<SelkoClass::RulePtr> SelkoClass::getExternalRules(const ParameterPtr n_parameterPtr)
{
    QSet<RulePtr> result;
    // A rule that both writes and reads the parameter is in both parts and appears once in the
    // union.
    result.unite(getExternalInputRules(n_parameterPtr));
    result.unite(getExternalOutputRules(n_parameterPtr));
    return result;
}

QSet<SelkoClass::ConstraintPtr> SelkoClass::getExternalConstraints(
    const ParameterPtr n_parameterPtr)
{
    const QString method = QStringLiteral(
        "getExternalConstraints(const ParameterModel::ParameterModelPtr n_parameterPtr)");
    throwIfNull(n_parameterPtr, method);
    const SelkoClassPtr owner = n_parameterPtr->getParent();
    throwIfNull(owner, method);
    QSet<ConstraintPtr> result;
    for (const ConstraintPtr &constraint : n_parameterPtr->getConstraints()) {
        // Compared with the owner's full hash, so a constraint of a class below the owner is
        // internal.
        if (!constraint.isNull() && !holdsObject(owner->m_constraints, constraint))
            result.insert(constraint);
    }
    return result;
}

QSet<SelkoClass::RulePtr> SelkoClass::getExternalRulesForClass(SelkoClassPtr n_classPtr)
{
    throwIfNull(n_classPtr,
        QStringLiteral("getExternalRulesForClass(SelkoClass::SelkoClassPtr n_classPtr)"));
    QSet<RulePtr> result;
    // Covers the parameters of the whole subtree. For a parameter of a deeper class the border is
    // that deeper class, so rules from levels between it and n_classPtr can be in the result as
    // well.
    for (const ParameterPtr &parameter : qAsConst(n_classPtr->m_parameters))
        result.unite(getExternalRules(parameter));
    return result;
}

QSet<SelkoClass::ConstraintPtr> SelkoClass::getExternalConstraintForClass(SelkoClassPtr n_classPtr)
{
    throwIfNull(n_classPtr,
        QStringLiteral("getExternalConstraintForClass(SelkoClass::"
                       "SelkoClassPtr n_classPtr)"));
    QSet<ConstraintPtr> result;
    for (const ParameterPtr &parameter : qAsConst(n_classPtr->m_parameters))
        result.unite(getExternalConstraints(parameter));
    return result;
}

void SelkoClass::deleteRelationPtr(RelationPtr n_relationPtr)
{
    const QString method
        = QStringLiteral("deleteRelationPtr(RelationModel::RelationModelPtr n_relationPtr)");
    throwIfNull(n_relationPtr, method);
    throwIfNull(m_relationsStorage, method);

    // Every rule and constraint of the model that runs the relation goes with it, whichever
    // class was asked.
    SelkoClassPtr root = self(method);
    // Climbs until a class has no parent. The full hashes of that root list the rules and
    // constraints of the whole tree.
    for (SelkoClassPtr parent = root->parentClass(); !parent.isNull(); parent = root->parentClass())
        root = parent;
    const QString relationId = n_relationPtr->getId();
    // The matches are collected first, since each deletion changes the root hashes that these
    // loops read.
    QList<RulePtr> rules;
    for (const RulePtr &rule : qAsConst(root->m_rules)) {
        const QSharedPointer<RelationModel> relation = liveRelation(rule);
        // Rules without a live relation are passed over, and the match is made by relation id.
        if (!relation.isNull() && relation->getId() == relationId)
            rules.append(rule);
    }
    QList<ConstraintPtr> constraints;
    for (const ConstraintPtr &constraint : qAsConst(root->m_constraints)) {
        const QSharedPointer<RelationModel> relation = liveRelation(constraint);
        if (!relation.isNull() && relation->getId() == relationId)
            constraints.append(constraint);
    }
    // The owners of both lists are checked before the first deletion. Deletion goes through the
    // owner, and finding one missing halfway would leave part of the rules already gone.
    for (const RulePtr &rule : qAsConst(rules))
        throwIfNull(rule->getParent(), method);
    for (const ConstraintPtr &constraint : qAsConst(constraints))
        throwIfNull(constraint->getParent(), method);

    // Each rule is deleted by its own class, because deleteRuleFromClass refuses a rule that is
    // not its child.
    for (const RulePtr &rule : qAsConst(rules))
        rule->getParent()->deleteRuleFromClass(rule, true);
    for (const ConstraintPtr &constraint : qAsConst(constraints))
        constraint->getParent()->deleteConstraintFromClass(constraint, true);
    // The relation goes last, when the rules and constraints of the tree that used it have been
    // removed.
    m_relationsStorage->IRelationData::deleteRelationPtr(n_relationPtr);
}

// ---------------------------------------------------------------------------------------------
// Copy and clone

SelkoClass::SelkoClassPtr SelkoClass::copy(
    QSharedPointer<RelationsStorage> n_relationsStorage) const
{
    // Without a storage of its own the copy uses that of the original, and with it the same
    // relations.
    const QSharedPointer<RelationsStorage> storage
        = n_relationsStorage.isNull() ? m_relationsStorage : n_relationsStorage;
    // The copy takes the id of the original, so the two cannot stand in one chain of classes.
    // clone() is the version that gives new ids.
    const SelkoClassPtr target = SelkoClassPtr::create(getId(), storage);
    target->setShortName(getShortName());
    target->setDescription(getDescription());
    target->setGUID(getGUID());
    target->setAuthor(getAuthor());
    // Child classes come first and edges last. A rule can be linked to parameters of a class
    // below, and addEdge names both ends by id, so these elements have to be in the copy by then.
    copyOwnClasses(target);
    copyOwnParameters(target);
    copyOwnRules(target);
    copyOwnConstraints(target);
    copyOwnRulesEdges(target);
    copyOwnConstraintsEdges(target);
    target->copyDefaultValue(*this);
    return target;
}

SelkoClass::SelkoClassPtr SelkoClass::clone(
    QSharedPointer<RelationsStorage> n_relationsStorage) const
{
    // The copy is finished with the old ids, because its edges are made by them, and renamed
    // afterwards.
    const SelkoClassPtr target = copy(n_relationsStorage);
    target->setId(uidgenerators::genUid());
    // Gives the objects new ids, which the hash keys do not follow by themselves. The refresh
    // after it brings keys and ids together again, so a look-up by id belongs after both calls.
    target->replaceHashes();
    target->refreshAllHashes();
    return target;
}

void SelkoClass::copyOwnClasses(SelkoClassPtr n_target) const
{
    throwIfNull(n_target, QStringLiteral("copyOwnClasses(SelkoClass::SelkoClassPtr n_target)"));
    // A child is copied with its subtree and edges before it is attached; addClass then enters the
    // finished subtree into the hashes of the target.
    for (const SelkoClassPtr &child : m_ownClasses)
        n_target->addClass(child->copy(n_target->getRelationsStorage()));
}

void SelkoClass::copyOwnParameters(SelkoClassPtr n_target) const
{
    throwIfNull(n_target, QStringLiteral("copyOwnParameters(SelkoClass::SelkoClassPtr n_target)"));
    // addParameter refuses an object that belongs to another class, so this relies on the copy
    // constructor of the parameter not carrying the parent over.
    for (const ParameterPtr &parameter : m_ownParameters)
        n_target->addParameter(ParameterPtr::create(*parameter));
}

void SelkoClass::copyOwnRules(SelkoClassPtr n_target) const
{
    throwIfNull(n_target, QStringLiteral("copyOwnRules(SelkoClass::SelkoClassPtr n_target)"));
    // The links of the new rule are made later by copyOwnRulesEdges, when the target holds its
    // parameters.
    for (const RulePtr &rule : m_ownRules)
        n_target->addRule(RulePtr::create(*rule));
}

void SelkoClass::copyOwnConstraints(SelkoClassPtr n_target) const
{
    throwIfNull(n_target, QStringLiteral("copyOwnConstraints(SelkoClass::SelkoClassPtr n_target)"));
    for (const ConstraintPtr &constraint : m_ownConstraints)
        n_target->addConstraint(ConstraintPtr::create(*constraint));
}

void SelkoClass::copyOwnRulesEdges(SelkoClassPtr n_target) const
{
    throwIfNull(n_target, QStringLiteral("copyOwnRulesEdges(SelkoClass::SelkoClassPtr n_target)"));
    for (const RulePtr &rule : m_ownRules) {
        const QSharedPointer<RelationModel> relation = liveRelation(rule);
        // Without a relation the rule holds no parameter link: the copy stays unlinked too.
        if (relation.isNull())
            continue;
        // The relation edge comes before the parameter edges, because a rule without a relation
        // holds none. It is made by id, so the storage of the target must have a relation under
        // the same id.
        n_target->addEdge(rule->getId(), relation->getId(), QString());
        // Maps a name to the linked parameter; a name without one has a null value and gets no
        // edge.
        const QHash<QString, ParameterPtr> inputs = rule->getInputParameters();
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            if (!it.value().isNull())
                n_target->addEdge(it.value()->getId(), rule->getId(), it.key());
        }
        // The direction of the edge tells outputs from inputs: the rule is the source here and the
        // target in the loop above.
        const QHash<QString, ParameterPtr> outputs = rule->getOutputParameters();
        for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
            if (!it.value().isNull())
                n_target->addEdge(rule->getId(), it.value()->getId(), it.key());
        }
    }
}

void SelkoClass::copyOwnConstraintsEdges(SelkoClassPtr n_target) const
{
    throwIfNull(
        n_target, QStringLiteral("copyOwnConstraintsEdges(SelkoClass::SelkoClassPtr n_target)"));
    for (const ConstraintPtr &constraint : m_ownConstraints) {
        const QSharedPointer<RelationModel> relation = liveRelation(constraint);
        if (relation.isNull())
            continue;
        // A constraint has a relation and inputs but no outputs, so two kinds of edge rebuild it.
        n_target->addEdge(constraint->getId(), relation->getId(), QString());
        const QHash<QString, ParameterPtr> inputs = constraint->getInputParameters();
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            if (!it.value().isNull())
                n_target->addEdge(it.value()->getId(), constraint->getId(), it.key());
        }
    }
}

void SelkoClass::replaceHashes()
{
    // The full hash lists the parameters of the whole subtree, so this loop reaches them all.
    // Calling the method on the children as well would rename the same objects again.
    for (const ParameterPtr &parameter : qAsConst(m_parameters))
        parameter->setId(uidgenerators::genUid());
    uidgenerators::replaceUuid(m_rules);
    uidgenerators::replaceUuid(m_constraints);
    // The id of this class is not changed here, since m_allClasses does not list it; clone() sets
    // it before the call.
    for (const SelkoClassPtr &descendant : qAsConst(m_allClasses))
        descendant->setId(uidgenerators::genUid());
}

void SelkoClass::refreshAllHashes()
{
    // Brings the hash keys in line with the ids of the elements, in this class and, through
    // refreshClassesHash, in the classes below. It is needed when ids change while the elements
    // are already listed.
    refreshParametersHash();
    refreshRulesHash();
    refreshConstraintsHash();
    refreshClassesHash();
}

void SelkoClass::refreshParametersHash()
{
    // The full and the own hash point to the same objects, so both need new keys after one change
    // of id.
    uidgenerators::refreshHash(m_parameters);
    uidgenerators::refreshHash(m_ownParameters);
}

void SelkoClass::refreshRulesHash()
{
    uidgenerators::refreshHash(m_rules);
    uidgenerators::refreshHash(m_ownRules);
}

void SelkoClass::refreshConstraintsHash()
{
    uidgenerators::refreshHash(m_constraints);
    uidgenerators::refreshHash(m_ownConstraints);
}

void SelkoClass::refreshClassesHash()
{
    uidgenerators::refreshHash(m_ownClasses);
    uidgenerators::refreshHash(m_allClasses);
    // Each class below has hashes of its own over the same objects, so the refresh goes on down to
    // the classes without children.
    for (const SelkoClassPtr &child : qAsConst(m_ownClasses))
        child->refreshAllHashes();
}

// ---------------------------------------------------------------------------------------------
// Integrity

ModelIntegrity SelkoClass::checkClassIntegrity() const
{
    ModelIntegrity report;
    // The three parts cover different ranges. The first goes down the child classes itself, the
    // second reads the full hashes of this class, and the third covers the whole storage,
    // including relations that this class does not use.
    report.addAllFromModelInegrity(checkClassIntegrityParametersClasses());
    report.addAllFromModelInegrity(checkClassIntegrityOfRulesConstraints());
    report.addAllFromModelInegrity(checkClassIntegrityOfRelations());
    return report;
}

ModelIntegrity SelkoClass::checkClassIntegrityParametersClasses() const
{
    // The messages below name this class as the place of the clash, so a shared pointer to it is
    // needed and the check throws without one.
    const SelkoClassConstPtr me = self(QStringLiteral("checkClassIntegrityParametersClasses()"));
    ModelIntegrity report;

    // Each element gets a key here, so two empty names clash as well. Rules, constraints and
    // relations differ: there an empty name stays out of the comparison.
    const auto nameOf = [](const auto &n_element, bool &n_hasKey) {
        n_hasKey = true;
        return n_element->getShortName();
    };
    // The walk follows the own hash, while partners are taken in the order of the set.
    // isParameterWithSameShortNameExist searches such a set too, so both choose a partner in the
    // same way.
    sameNameWalk<ParameterModel, QString>(
        inOrder(m_ownParameters), inOrder(getOwnParametersSet()), nameOf,
        [](const ParameterPtr &) {},
        [&report, &me](const ParameterPtr &n_parameter, const ParameterPtr &n_other) {
            IntegrityMsg msg = newMessage(
                IntegrityMsg::MSG_TYPE_ERROR, IntegrityMsg::MSG_CODE_PARAMETER_WITH_SAME_SHORTNAME);
            msg.addErrorReason(n_parameter);
            msg.addErrorReason(n_other);
            msg.addErrorReason(me);
            report.addIntegrityMsg(msg);
        });

    // Names are compared among the direct parameters and direct children of one class, so each
    // child checks its own level and the same name may occur on different levels.
    const QHash<QString, SelkoClassPtr> children = m_ownClasses;
    for (const SelkoClassPtr &child : children)
        report.addAllFromModelInegrity(child->checkClassIntegrityParametersClasses());

    // Runs after the recursion, so the report lists parameter clashes of this class, then the
    // findings of the children, then clashes between the children.
    sameNameWalk<SelkoClass, QString>(
        inOrder(children), inOrder(getOwnClassesSet()), nameOf, [](const SelkoClassPtr &) {},
        [&report, &me](const SelkoClassPtr &n_class, const SelkoClassPtr &n_other) {
            IntegrityMsg msg = newMessage(
                IntegrityMsg::MSG_TYPE_ERROR, IntegrityMsg::MSG_CODE_CLASS_WITH_SAME_SHORTNAME);
            msg.addErrorReason(n_class);
            msg.addErrorReason(n_other);
            msg.addErrorReason(me);
            report.addIntegrityMsg(msg);
        });
    return report;
}

ModelIntegrity SelkoClass::checkClassIntegrityOfRulesConstraints() const
{
    ModelIntegrity report;
    // A clash needs the same relation and the same name: two rules named x on relations r1 and r2
    // have different keys and do not clash.
    typedef QPair<QString, QString> RelationAndName;
    // Only an element with a live relation and a short name can clash.
    const auto keyOf = [](const auto &n_element, bool &n_hasKey) {
        const QSharedPointer<RelationModel> relation = liveRelation(n_element);
        n_hasKey = !relation.isNull() && !n_element->getShortName().isEmpty();
        if (!n_hasKey)
            return RelationAndName();
        return qMakePair(relation->getId(), n_element->getShortName());
    };
    // The relation of an element that is looked at must be one of the model's.
    const auto checkRelation = [this](const auto &n_element, const QString &n_method) {
        // The relation can be read without a test, because the walk calls this only for elements
        // for which keyOf has found a live one.
        const QString relationId = liveRelation(n_element)->getId();
        if (!relationsContains(relationId))
            throw NotObjectOwner(relationId, getId(), CLASS_NAME, n_method);
    };

    // The full hash includes the rules of the classes below, so rules of different classes can
    // clash and no recursion is needed.
    const QVector<RulePtr> rules = inOrder(m_rules);
    for (const RulePtr &rule : rules)
        report.addAllFromModelInegrity(rule->checkRuleIntegrity());
    const QString ruleMethod
        = QStringLiteral("isRuleWithSameShortNameExist(RuleModel::RuleModelPtr n_rule)");
    // One vector serves as walk order and as candidates, so the partner is the first or the second
    // of its group in hash order.
    sameNameWalk<RuleModel, RelationAndName>(
        rules, rules, keyOf,
        [&checkRelation, &ruleMethod](const RulePtr &n_rule) { checkRelation(n_rule, ruleMethod); },
        [&report](const RulePtr &n_rule, const RulePtr &n_other) {
            // A warning does not raise the error flag of the report, so equal rule names alone do
            // not stop save().
            IntegrityMsg msg = newMessage(
                IntegrityMsg::MSG_TYPE_WARNING, IntegrityMsg::MSG_CODE_RULE_WITH_SAME_SHORTNAME);
            msg.addErrorReason(n_other);
            msg.addErrorReason(liveRelation(n_rule));
            report.addIntegrityMsg(msg);
        });

    // Constraints are compared among themselves: a rule and a constraint with the same relation
    // and name do not clash.
    const QVector<ConstraintPtr> constraints = inOrder(m_constraints);
    for (const ConstraintPtr &constraint : constraints)
        report.addAllFromModelInegrity(constraint->checkConstraintIntegrity());
    const QString constraintMethod = QStringLiteral(
        "isConstraintWithSameShortNameExist(ConstraintModel::ConstraintModelPtr n_constraint)");
    sameNameWalk<ConstraintModel, RelationAndName>(
        constraints, constraints, keyOf,
        [&checkRelation, &constraintMethod](
            const ConstraintPtr &n_constraint) { checkRelation(n_constraint, constraintMethod); },
        [&report](const ConstraintPtr &n_constraint, const ConstraintPtr &n_other) {
            IntegrityMsg msg = newMessage(IntegrityMsg::MSG_TYPE_WARNING,
                IntegrityMsg::MSG_CODE_CONSTRAINT_WITH_SAME_SHORTNAME);
            msg.addErrorReason(n_other);
            msg.addErrorReason(liveRelation(n_constraint));
            report.addIntegrityMsg(msg);
        });
    return report;
}

ModelIntegrity SelkoClass::checkClassIntegrityOfRelations() const
{
    throwIfNull(m_relationsStorage, QStringLiteral("checkClassIntegrityOfRelations()"));
    ModelIntegrity report;
    // The storage is checked as a whole, so classes that share it get the same result here.
    report.addAllFromModelInegrity(m_relationsStorage->checkRelationsIntegrity());
    return report;
}

SelkoClass::ParameterPtr SelkoClass::isParameterWithSameShortNameExist(
    ParameterPtr n_parameter, SelkoClassConstPtr n_class)
{
    const QString method = QStringLiteral(
        "isParameterWithSameShortNameExist(ParameterModel::ParameterModelPtr n_parameter)");
    throwIfNull(n_parameter, method);
    throwIfNull(n_class, method);
    // n_parameter need not belong to n_class, so a class can be asked before the parameter is put
    // into it. Comparing pointers keeps a parameter from clashing with itself.
    const QSet<ParameterPtr> candidates = n_class->getOwnParametersSet();
    for (const ParameterPtr &candidate : candidates) {
        if (candidate != n_parameter && candidate->getShortName() == n_parameter->getShortName())
            return candidate;
    }
    return ParameterPtr();
}

SelkoClass::SelkoClassPtr SelkoClass::isClassWithSameShortNameExist(
    SelkoClassPtr n_class, SelkoClassConstPtr n_newParent)
{
    const QString method
        = QStringLiteral("isClassWithSameShortNameExist(SelkoClass::SelkoClassPtr n_class, "
                         "SelkoClass::SelkoClassPtr n_newParent)");
    throwIfNull(n_class, method);
    throwIfNull(n_newParent, method);
    // Looks at the direct children of n_newParent alone, as class names are compared under one
    // parent. Without a match the result is a null pointer.
    const QSet<SelkoClassPtr> candidates = n_newParent->getOwnClassesSet();
    for (const SelkoClassPtr &candidate : candidates) {
        if (candidate != n_class && candidate->getShortName() == n_class->getShortName())
            return candidate;
    }
    return SelkoClassPtr();
}

SelkoClass::RulePtr SelkoClass::isRuleWithSameShortNameExist(RulePtr n_rule) const
{
    const QString method
        = QStringLiteral("isRuleWithSameShortNameExist(RuleModel::RuleModelPtr n_rule)");
    throwIfNull(n_rule, method);
    const QSharedPointer<RelationModel> relation = liveRelation(n_rule);
    // The same condition as in the integrity check: without a live relation or a short name there
    // is nothing to compare.
    if (relation.isNull() || n_rule->getShortName().isEmpty())
        return RulePtr();
    if (!relationsContains(relation->getId()))
        throw NotObjectOwner(relation->getId(), getId(), CLASS_NAME, method);
    // Reads the full hash, so a rule of a class below can be the match. Each call goes through the
    // rules once, whereas the integrity check groups them and needs one pass for all.
    for (const RulePtr &candidate : m_rules) {
        const QSharedPointer<RelationModel> candidateRelation = liveRelation(candidate);
        if (candidate != n_rule && !candidateRelation.isNull()
            && candidateRelation->getId() == relation->getId()
            && candidate->getShortName() == n_rule->getShortName())
            return candidate;
    }
    return RulePtr();
}

SelkoClass::ConstraintPtr SelkoClass::isConstraintWithSameShortNameExist(
    ConstraintPtr n_constraint) const
{
    const QString method = QStringLiteral(
        "isConstraintWithSameShortNameExist(ConstraintModel::ConstraintModelPtr n_constraint)");
    throwIfNull(n_constraint, method);
    const QSharedPointer<RelationModel> relation = liveRelation(n_constraint);
    if (relation.isNull() || n_constraint->getShortName().isEmpty())
        return ConstraintPtr();
    if (!relationsContains(relation->getId()))
        throw NotObjectOwner(relation->getId(), getId(), CLASS_NAME, method);
    // The relation of a candidate is tested before its id is read, since a constraint may have no
    // live relation.
    for (const ConstraintPtr &candidate : m_constraints) {
        const QSharedPointer<RelationModel> candidateRelation = liveRelation(candidate);
        if (candidate != n_constraint && !candidateRelation.isNull()
            && candidateRelation->getId() == relation->getId()
            && candidate->getShortName() == n_constraint->getShortName())
            return candidate;
    }
    return ConstraintPtr();
}

// ---------------------------------------------------------------------------------------------
// Loading and saving

void SelkoClass::load(const ISerializerClass &n_object)
{
    // The order counts: child classes and parameters have to be in place before rules and
    // constraints, whose edges name parameters of this class or of classes below by id.
    loadClassAttributes(n_object);
    loadOwnClasses(n_object);
    loadOwnParameters(n_object);
    loadOwnRules(n_object);
    loadOwnConstraints(n_object);
}

void SelkoClass::save(ISerializerClass &n_object) const
{
    // Covers the subtree and runs before the first field is written, so a refused save leaves
    // n_object untouched. Warnings alone let the save go on.
    const ModelIntegrity report = checkClassIntegrity();
    if (report.areAnyErrors())
        throw CantSaveClassIntegrityErrors(
            report, CLASS_NAME, QStringLiteral("save(ISerializerClass &n_object)"));
    saveAfterCheck(n_object);
}

// A subtree of a class without error-kind findings has none either, so the classes below
// are written without checking them again.
void SelkoClass::saveAfterCheck(ISerializerClass &n_object) const
{
    saveClassAttribute(n_object);
    saveOwnParameters(n_object);
    saveOwnRules(n_object);
    saveOwnConstraints(n_object);
    saveOwnClasses(n_object);
}

void SelkoClass::loadClassAttributes(const ISerializerClass &n_object)
{
    // The new id is not carried into the hashes of a parent here, so loadOwnClasses calls this
    // method before addClass.
    setId(n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_ID).toString());
    setShortName(n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME).toString());
    setDescription(
        n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION).toString());
    setGUID(n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_GUID).toString());
    setAuthor(n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_AUTHOR).toString());
}

void SelkoClass::saveClassAttribute(ISerializerClass &n_object) const
{
    // Writes the same fields that loadClassAttributes reads, so a new attribute has to be added to
    // both methods.
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_ID, getId());
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME, getShortName());
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION, getDescription());
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_GUID, getGUID());
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_AUTHOR, getAuthor());
}

void SelkoClass::loadOwnClasses(const ISerializerClass &n_object)
{
    const QList<QSharedPointer<ISerializerClass>> containers = n_object.getOwnClasses();
    for (const QSharedPointer<ISerializerClass> &container : containers) {
        // Made directly on the model's storage: a storage of its own would only be dropped.
        const SelkoClassPtr child = SelkoClassPtr::create(m_relationsStorage);
        // The id must be known before addClass, which uses it as the key in the hashes.
        child->loadClassAttributes(*container);
        // The child is attached before its contents are loaded. Its elements then reach the root
        // as they are added, clashes are found against the whole chain, and the depth check stops
        // a nesting that is too deep before the recursion goes further.
        addClass(child);
        // Reads the attributes a second time, with the same values, so the id still matches the
        // key used by addClass.
        child->load(*container);
    }
}

void SelkoClass::loadOwnParameters(const ISerializerClass &n_object)
{
    const QList<QSharedPointer<ISerializerObject>> containers = n_object.getOwnParameters();
    for (const QSharedPointer<ISerializerObject> &container : containers) {
        const ParameterPtr parameter = ParameterPtr::create();
        // Has to come before addParameter, which takes the loaded id as the key.
        parameter->load(*container);
        addParameter(parameter);
    }
}

void SelkoClass::loadOwnRules(const ISerializerClass &n_object)
{
    const QList<QSharedPointer<ISerializerObject>> containers = n_object.getOwnRules();
    for (const QSharedPointer<ISerializerObject> &container : containers) {
        const RulePtr rule = RulePtr::create();
        rule->load(*container);
        // The rule joins the class before its edges are made, because addEdge is given its id and
        // not the object.
        addRule(rule);
        // The container keeps the links as text in separate fields. Those for inputs and outputs
        // are turned into hashes from a name to a parameter id, as addConnections expects; the
        // relation field is used as an id directly.
        const QString inputsText
            = container->getFieldValue(RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_INITID)
                  .toString();
        const QString outputsText
            = container->getFieldValue(RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_RESULTID)
                  .toString();
        const QString relationId
            = container->getFieldValue(RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_RELATION)
                  .toString();
        const QHash<QString, QString> inputs
            = ISerializebleObject::convertStringToLinkedObjects(inputsText);
        const QHash<QString, QString> outputs
            = ISerializebleObject::convertStringToLinkedObjects(outputsText);
        // The relation is linked before inputs and outputs, in the same order as in
        // copyOwnRulesEdges.
        addEdge(rule->getId(), relationId, QString());
        addConnections(inputs, rule->getId());
        addConnections(rule->getId(), outputs);
    }
}

void SelkoClass::loadOwnConstraints(const ISerializerClass &n_object)
{
    const QList<QSharedPointer<ISerializerObject>> containers = n_object.getOwnConstraints();
    for (const QSharedPointer<ISerializerObject> &container : containers) {
        const ConstraintPtr constraint = ConstraintPtr::create();
        constraint->load(*container);
        addConstraint(constraint);
        const QString inputsText
            = container->getFieldValue(
                           ConstraintVertexPtrConnData::ATTRIBUTE_CONSTRAINT_NAME_INITID)
                  .toString();
        const QString relationId
            = container
                  ->getFieldValue(ConstraintVertexPtrConnData::ATTRIBUTE_CONSTRAINT_NAME_RELATION)
                  .toString();
        const QHash<QString, QString> inputs
            = ISerializebleObject::convertStringToLinkedObjects(inputsText);
        // For a constraint too the relation edge goes before the inputs; there are no outputs to
        // read.
        addEdge(constraint->getId(), relationId, QString());
        addConnections(inputs, constraint->getId());
    }
}

void SelkoClass::saveOwnParameters(ISerializerClass &n_object) const
{
    // n_object supplies a container for each parameter and gets the filled ones back in one call,
    // with an empty list if the class has no parameters.
    QList<QSharedPointer<ISerializerObject>> containers;
    for (const ParameterPtr &parameter : m_ownParameters) {
        const QSharedPointer<ISerializerObject> container = n_object.getParameterPrototype();
        parameter->save(*container);
        containers.append(container);
    }
    n_object.addOwnParameters(containers);
}

void SelkoClass::saveOwnRules(ISerializerClass &n_object) const
{
    QList<QSharedPointer<ISerializerObject>> containers;
    // The rules are written in the iteration order of the hash, which is not the order in which
    // they were added.
    for (const RulePtr &rule : m_ownRules) {
        const QSharedPointer<ISerializerObject> container = n_object.getRulePrototype();
        rule->save(*container);
        containers.append(container);
    }
    n_object.addOwnRules(containers);
}

void SelkoClass::saveOwnConstraints(ISerializerClass &n_object) const
{
    QList<QSharedPointer<ISerializerObject>> containers;
    // Takes the own constraints only. Those of the classes below are written with their own class
    // by saveOwnClasses, so none is written twice.
    for (const ConstraintPtr &constraint : m_ownConstraints) {
        const QSharedPointer<ISerializerObject> container = n_object.getConstraintPrototype();
        constraint->save(*container);
        containers.append(container);
    }
    n_object.addOwnConstraints(containers);
}

void SelkoClass::saveOwnClasses(ISerializerClass &n_object) const
{
    QList<QSharedPointer<ISerializerClass>> containers;
    for (const SelkoClassPtr &child : m_ownClasses) {
        const QSharedPointer<ISerializerClass> container = n_object.getClassPrototype();
        // Calls saveAfterCheck and not save(), so the subtree is not checked again on each level.
        // The recursion ends at classes without children.
        child->saveAfterCheck(*container);
        containers.append(container);
    }
    n_object.addOwnClasses(containers);
}
