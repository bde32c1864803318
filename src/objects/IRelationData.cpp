/*
 * Keeps relations in a hash under their ids, with lookups that throw for an unknown id and
 * additions that refuse null pointers and ids already present. Copying goes through the virtual
 * addRelation, which here stores a new RelationModel made from each source relation, so a derived
 * class can take part once construction is over. Resetting handles relations on the same script
 * engine together and the rest one by one.
 */
#include "IRelationData.h"

#include "ElementAlreadyExistExceptionSelko.h"
#include "NoElementExceptionSelko.h"
#include "PointerIsNull.h"
#include "RelationModel.h"

namespace {
const QString CLASS_NAME = QStringLiteral("IRelationData");
} // namespace

IRelationData::IRelationData() = default;

IRelationData::IRelationData(const IRelationData &n_other)
{
    // Inside a constructor the virtual addRelation is this class's own.
    copyRelations(n_other);
}

IRelationData::~IRelationData() = default;

IRelationData::RelationSharedPtr IRelationData::getRelation(const QString &n_id) const
{
    // getRelationSharedPtr is virtual, so an override of it also governs what getRelation returns
    // and when deleteRelation throws.
    return getRelationSharedPtr(n_id);
}

QHash<QString, IRelationData::RelationSharedPtr> IRelationData::getRelationsHash() const
{
    return m_relations;
}

int IRelationData::getRelationsCount() const
{
    return m_relations.size();
}

bool IRelationData::relationsContains(const QString &n_id) const
{
    return m_relations.contains(n_id);
}

IRelationData::RelationSharedPtr IRelationData::getRelationPtr(const QString &n_id) const
{
    const auto it = m_relations.constFind(n_id);
    if (it == m_relations.constEnd()) {
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getRelationPtr(const QString &n_id"));
    }
    return it.value();
}

IRelationData::RelationSharedPtr IRelationData::getRelationSharedPtr(const QString &n_id) const
{
    const auto it = m_relations.constFind(n_id);
    if (it == m_relations.constEnd()) {
        throw NoElementExceptionSelko(
            n_id, CLASS_NAME, QStringLiteral("getRelationSharedPtr(const QString &n_id)"));
    }
    return it.value();
}

void IRelationData::addRelation(const RelationModel &n_relation)
{
    IRelationData::addRelationPtr(RelationSharedPtr::create(n_relation));
}

void IRelationData::addRelationPtr(RelationSharedPtr n_relation)
{
    if (n_relation.isNull()) {
        throw PointerIsNull(CLASS_NAME,
            QStringLiteral("addRelationPtr(IRelationData::RelationSharedPtr n_relation)"));
    }
    if (m_relations.contains(n_relation->getId())) {
        throw ElementAlreadyExistExceptionSelko(n_relation->getId(), CLASS_NAME,
            QStringLiteral("addRelationPtr(IRelationData::RelationSharedPtr n_relation)"));
    }
    m_relations.insert(n_relation->getId(), n_relation);
}

void IRelationData::deleteRelation(const QString &n_id)
{
    getRelationSharedPtr(n_id);
    m_relations.remove(n_id);
}

void IRelationData::deleteRelationPtr(RelationSharedPtr n_relation)
{
    // Unlike in deleteRelation, a null pointer or an id not held is passed over without an
    // exception. The match is by id, not by pointer.
    if (!n_relation.isNull()) {
        m_relations.remove(n_relation->getId());
    }
}

void IRelationData::resetRelations()
{
    // The relations of a model share an engine and mostly a handful of variable names: each
    // name's global is set to null once, not once per relation that declares it.
    QScriptEngine *sharedEngine
        = m_relations.isEmpty() ? nullptr : m_relations.constBegin().value()->getScriptEngine();
    // What the relations reset together need of the engine is asked of it once; no run starts.
    RelationVertex::EngineReset reset(sharedEngine);
    for (const RelationSharedPtr &relation : qAsConst(m_relations)) {
        // The engine of whichever relation the hash yields first is the shared one. With engines
        // E, E and F and an E first, two relations reset through the common object and the third
        // by itself; with F first, just that one takes the common path.
        if (relation->getScriptEngine() == sharedEngine) {
            relation->resetAllValues(reset);
        } else {
            relation->reset();
        }
    }
}

void IRelationData::copyRelations(const IRelationData &n_other)
{
    for (const RelationSharedPtr &relation : n_other.m_relations) {
        // Throws at an id already held; relations added before it stay.
        addRelation(*relation);
    }
}

bool IRelationData::isRelationWithSameShortNameExist(RelationSharedPtr n_relation) const
{
    if (n_relation.isNull()) {
        throw PointerIsNull(CLASS_NAME,
            QStringLiteral("isRelationWithSameShortNameExist("
                           "IRelationData::RelationSharedPtr n_relation)"));
    }
    const QString shortName = n_relation->getShortName();
    // Relations without a short name never clash with one another.
    if (shortName.isEmpty()) {
        return false;
    }
    for (const RelationSharedPtr &relation : m_relations) {
        // The relation itself is left out by pointer comparison. If the container holds just r1
        // named "f", asking about r1 gives false, while asking about another object named "f"
        // gives true, even if that object is not stored here.
        if (relation != n_relation && relation->getShortName() == shortName) {
            return true;
        }
    }
    return false;
}
