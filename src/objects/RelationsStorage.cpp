/*
 * Stores relations by id, gives them a common script engine and reports clashes between their
 * short names. A relation enters through addRelationPtr, which sets its parent and engine, and
 * loading uses the same way in. The engine is created on first demand by scriptEngine(). Changing
 * ids takes two steps, new ids and then new hash keys, which resetUuid runs in the order they
 * need.
 */
#include "RelationsStorage.h"

#include "ISerializerRelationsStorage.h"
#include "NotObjectOwner.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "ScriptRunBound.h"
#include "uidgenerators.h"

#include <QScriptEngine>
#include <QSet>

namespace {
const QString CLASS_NAME = QStringLiteral("RelationsStorage");
} // namespace

// The engine is made when the first relation needs it: an inference algorithm builds a storage
// of its own that binding replaces at once, and an engine costs about a millisecond to make.
RelationsStorage::RelationsStorage() = default;

RelationsStorage::RelationsStorage(const RelationsStorage &n_other)
    : IRelationData(n_other),
      ISerializebleRelationsStorage(),
      QEnableSharedFromThis<RelationsStorage>()
{
    // The copy does not take over the other storage's engine: its relations are set to one of its
    // own. With no relations the loop does not run and no engine is made.
    for (const RelationSharedPtr &relation : qAsConst(m_relations)) {
        relation->setScriptEngine(scriptEngine());
    }
}

// Relations still shared elsewhere watch the engine and are left without one when it goes.
RelationsStorage::~RelationsStorage()
{
    m_engine.reset();
}

void RelationsStorage::load(const ISerializerRelationsStorage &n_object)
{
    loadRelations(n_object);
}

void RelationsStorage::save(ISerializerRelationsStorage &n_object)
{
    saveRelations(n_object);
}

void RelationsStorage::addRelationPtr(RelationsStorage::RelationSharedPtr n_relation)
{
    if (n_relation.isNull()) {
        throw PointerIsNull(
                CLASS_NAME,
                QStringLiteral("addRelationPtr(RelationsStorage::RelationSharedPtr n_relation)"));
    }
    // Needs the storage to be held by a QSharedPointer already, so relations cannot be added from
    // a constructor.
    n_relation->setParent(sharedFromThis());
    IRelationData::addRelationPtr(n_relation);
    n_relation->setScriptEngine(scriptEngine());
}

void RelationsStorage::loadRelations(const ISerializerRelationsStorage &n_serializer)
{
    const QList<QSharedPointer<ISerializerObject> > containers = n_serializer.getRelations();
    for (const QSharedPointer<ISerializerObject> &container : containers) {
        // The relation gets the engine before its contents are loaded, and is added after loading,
        // when its id is known.
        const RelationSharedPtr relation = RelationSharedPtr::create(scriptEngine());
        relation->load(*container);
        addRelationPtr(relation);
    }
}

QScriptEngine *RelationsStorage::scriptEngine()
{
    if (!m_engine) {
        m_engine.reset(new QScriptEngine());
        // The watch is set up right after creation, before a relation can get hold of the engine.
        ScriptRunBound::watchFromTheStart(m_engine.get());
    }
    return m_engine.get();
}

void RelationsStorage::saveRelations(ISerializerRelationsStorage &n_serializer) const
{
    const QHash<QString, RelationSharedPtr> relations = getRelationsHash();
    QList<QSharedPointer<ISerializerObject> > containers;
    containers.reserve(relations.size());
    for (const RelationSharedPtr &relation : relations) {
        // The serializer supplies one container per relation, and the filled ones go back to it in
        // a single call.
        const QSharedPointer<ISerializerObject> container = n_serializer.getRelationPrototype();
        relation->save(*container);
        containers.append(container);
    }
    n_serializer.addRelations(containers);
}

void RelationsStorage::replaceRelationHash()
{
    // Leaves the hash with the old keys, so look-ups by the new ids fail until
    // refreshRelationsHash has run.
    for (const RelationSharedPtr &relation : qAsConst(m_relations)) {
        relation->setId(uidgenerators::genUid());
    }
}

void RelationsStorage::refreshRelationsHash()
{
    uidgenerators::refreshHash(m_relations);
}

void RelationsStorage::resetUuid()
{
    replaceRelationHash();
    refreshRelationsHash();
}

RelationsStorage::RelationSharedPtr
RelationsStorage::isRelationWithSameShortNameExist(RelationSharedPtr n_relation) const
{
    const QString method = QStringLiteral(
            "isRelationWithSameShortNameExist(RelationModel::RelationModelPtr n_relation)");
    if (n_relation.isNull()) {
        throw PointerIsNull(CLASS_NAME, method);
    }
    // The relation must already be in this storage; only then is a clash looked for.
    if (!relationsContains(n_relation->getId())) {
        throw NotObjectOwner(n_relation->getId(), QStringLiteral("RelationStorage"), CLASS_NAME,
                             method);
    }
    const QString shortName = n_relation->getShortName();
    // Relations without a short name do not clash with one another.
    if (shortName.isEmpty()) {
        return RelationSharedPtr();
    }
    const QHash<QString, RelationSharedPtr> relations = getRelationsHash();
    for (const RelationSharedPtr &relation : relations) {
        if (relation != n_relation && relation->getShortName() == shortName) {
            return relation;
        }
    }
    return RelationSharedPtr();
}

ModelIntegrity RelationsStorage::checkRelationsIntegrity() const
{
    const QHash<QString, RelationSharedPtr> relations = getRelationsHash();
    ModelIntegrity report;
    // The first two relations of every short name, in hash order: a relation's clash partner
    // is the first of them that is not itself. Grouping once keeps the check linear.
    // The two are held in place, not in a list per name: one allocation less per relation.
    QHash<QString, QPair<RelationSharedPtr, RelationSharedPtr>> byName;
    byName.reserve(relations.size());
    for (const RelationSharedPtr &relation : relations) {
        if (relation.isNull()) {
            throw PointerIsNull(CLASS_NAME, QStringLiteral("checkRelationsIntegrity()"));
        }
        const QString shortName = relation->getShortName();
        if (shortName.isEmpty()) {
            // An empty name gives a warning, which does not raise the report's error flag, and
            // keeps the relation out of the grouping.
            IntegrityMsg msg(IntegrityMsg::MSG_TYPE_WARNING,
                             IntegrityMsg::MSG_CODE_RELATION_SHORTNAME_IS_EMPTY,
                             QList<QSharedPointer<const BaseSelkoObj>>());
            msg.addErrorReason(relation);
            report.addIntegrityMsg(msg);
            continue;
        }
        QPair<RelationSharedPtr, RelationSharedPtr> &group = byName[shortName];
        if (group.first.isNull()) {
            group.first = relation;
        } else if (group.second.isNull()) {
            group.second = relation;
        }
    }
    // Holds the partners already named in an error. With A, B and C of one name in hash order, A
    // reports B, B is skipped and C reports A: two errors for three relations.
    QSet<RelationSharedPtr> takenOut;
    for (const RelationSharedPtr &relation : relations) {
        if (takenOut.contains(relation) || relation->getShortName().isEmpty()) {
            continue;
        }
        const QPair<RelationSharedPtr, RelationSharedPtr> group
            = byName.value(relation->getShortName());
        // For the first of a group the partner is the second, which is null if the name is unique.
        const RelationSharedPtr other = group.first != relation ? group.first : group.second;
        if (other.isNull()) {
            continue;
        }
        IntegrityMsg msg(IntegrityMsg::MSG_TYPE_ERROR,
                         IntegrityMsg::MSG_CODE_RELATION_WITH_SAME_SHORTNAME,
                         QList<QSharedPointer<const BaseSelkoObj>>());
        msg.addErrorReason(relation);
        msg.addErrorReason(other);
        report.addIntegrityMsg(msg);
        takenOut.insert(other);
    }
    return report;
}
