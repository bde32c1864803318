#include "RelationsStorage.h"

#include "ISerializerRelationsStorage.h"
#include "NotObjectOwner.h"
#include "PointerIsNull.h"
#include "RelationModel.h"
#include "uidgenerators.h"

#include <QScriptEngine>
#include <QSet>

namespace {
const QString CLASS_NAME = QStringLiteral("RelationsStorage");
} // namespace

RelationsStorage::RelationsStorage() : m_engine(new QScriptEngine()) { }

RelationsStorage::RelationsStorage(const RelationsStorage &n_other)
    : IRelationData(n_other),
      ISerializebleRelationsStorage(),
      QEnableSharedFromThis<RelationsStorage>(),
      m_engine(new QScriptEngine())
{
    for (const RelationSharedPtr &relation : qAsConst(m_relations)) {
        relation->setScriptEngine(m_engine.get());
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
    n_relation->setParent(sharedFromThis());
    IRelationData::addRelationPtr(n_relation);
    n_relation->setScriptEngine(m_engine.get());
}

void RelationsStorage::loadRelations(const ISerializerRelationsStorage &n_serializer)
{
    const QList<QSharedPointer<ISerializerObject> > containers = n_serializer.getRelations();
    for (const QSharedPointer<ISerializerObject> &container : containers) {
        const RelationSharedPtr relation = RelationSharedPtr::create(m_engine.get());
        relation->load(*container);
        addRelationPtr(relation);
    }
}

void RelationsStorage::saveRelations(ISerializerRelationsStorage &n_serializer) const
{
    const QHash<QString, RelationSharedPtr> relations = getRelationsHash();
    QList<QSharedPointer<ISerializerObject> > containers;
    containers.reserve(relations.size());
    for (const RelationSharedPtr &relation : relations) {
        const QSharedPointer<ISerializerObject> container = n_serializer.getRelationPrototype();
        relation->save(*container);
        containers.append(container);
    }
    n_serializer.addRelations(containers);
}

void RelationsStorage::replaceRelationHash()
{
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
    if (!relationsContains(n_relation->getId())) {
        throw NotObjectOwner(n_relation->getId(), QStringLiteral("RelationStorage"), CLASS_NAME,
                             method);
    }
    const QString shortName = n_relation->getShortName();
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
    QHash<QString, QList<RelationSharedPtr>> byName;
    for (const RelationSharedPtr &relation : relations) {
        if (relation.isNull()) {
            throw PointerIsNull(CLASS_NAME, QStringLiteral("checkRelationsIntegrity()"));
        }
        const QString shortName = relation->getShortName();
        if (shortName.isEmpty()) {
            IntegrityMsg msg(IntegrityMsg::MSG_TYPE_WARNING,
                             IntegrityMsg::MSG_CODE_RELATION_SHORTNAME_IS_EMPTY,
                             QList<QSharedPointer<const BaseSelkoObj>>());
            msg.addErrorReason(relation);
            report.addIntegrityMsg(msg);
            continue;
        }
        QList<RelationSharedPtr> &group = byName[shortName];
        if (group.size() < 2) {
            group.append(relation);
        }
    }
    QSet<RelationSharedPtr> takenOut;
    for (const RelationSharedPtr &relation : relations) {
        if (takenOut.contains(relation) || relation->getShortName().isEmpty()) {
            continue;
        }
        const QList<RelationSharedPtr> group = byName.value(relation->getShortName());
        const RelationSharedPtr other = group.first() != relation
                ? group.first()
                : (group.size() > 1 ? group.at(1) : RelationSharedPtr());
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
