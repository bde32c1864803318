#include "SelkoModel.h"

#include "ISerializerModel.h"
#include "NoIdExceptionSelko.h"
#include "uidgenerators.h"

SelkoModel::SelkoModel()
{
    RelationsStoragePtr storage = QSharedPointer<RelationsStorage>::create();
    m_rootClass = QSharedPointer<SelkoClass>::create(storage);
    m_relationsStorage = m_rootClass->getRelationsStorage();
}

SelkoModel::SelkoModel(const SelkoModel &n_model)
    : BaseSelkoObj(n_model)
    , ISerializebleModel()
{
    m_relationsStorage = QSharedPointer<RelationsStorage>::create(*n_model.m_relationsStorage);
    m_rootClass = n_model.m_rootClass->copy(m_relationsStorage);
}

SelkoModel::~SelkoModel()
{
    m_relationsStorage.reset();
    m_rootClass.reset();
}

SelkoObjectType SelkoModel::getSelkoObjectType() const
{
    return OBJECT_MODEL;
}

void SelkoModel::load(const ISerializerModel &n_serializer)
{
    loadModelAttributes(n_serializer);
    loadRelationsStorage(n_serializer);
    loadRootClass(n_serializer);
}

void SelkoModel::save(ISerializerModel &n_serializer) const
{
    // A file written without these ids could never be opened again, so it is not written.
    if (getId().isEmpty() || m_rootClass->getId().isEmpty()) {
        throw NoIdExceptionSelko("SelkoModel", "save(ISerializerModel &n_serializer) const",
            QSharedPointer<ExceptionSelko>());
    }
    saveModelAttributes(n_serializer);
    saveRootClass(n_serializer);
    saveRelationsStorage(n_serializer);
}

SelkoModel::SelkoModelSharedPtr SelkoModel::copy() const
{
    return SelkoModelSharedPtr(new SelkoModel(*this));
}

// GCC 12 and later at -O3 warn of a use after free in Qt's shared pointer here: create()
// hands the new storage to its QEnableSharedFromThis base through a temporary strong copy,
// and the compiler, unable to follow the atomic counts, takes the path where that copy's
// destructor frees the count block, which the copy of `storage` below then reads. The copy
// holds a count of its own, so that path cannot run; the warning is off for this function
// alone.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
SelkoModel::SelkoModelSharedPtr SelkoModel::clone() const
{
    SelkoModelSharedPtr cloned = QSharedPointer<SelkoModel>::create();
    cloned->setId(uidgenerators::genUid());
    cloned->setShortName(getShortName());
    cloned->setDescription(getDescription());
    cloned->setGUID(getGUID());
    cloned->setAuthor(getAuthor());
    RelationsStoragePtr storage = QSharedPointer<RelationsStorage>::create(*m_relationsStorage);
    cloned->setRootClass(m_rootClass->clone(storage));
    storage->resetUuid();
    return cloned;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

void SelkoModel::setRootClass(SelkoClass::SelkoClassPtr n_rootClass)
{
    Q_ASSERT(n_rootClass);
    if (!n_rootClass) {
        return;
    }
    m_rootClass = n_rootClass;
    m_relationsStorage = m_rootClass->getRelationsStorage();
}

SelkoClass::SelkoClassPtr SelkoModel::getRootClass() const
{
    return m_rootClass;
}

RelationsStoragePtr SelkoModel::getRelationsStorage() const
{
    return m_relationsStorage;
}

void SelkoModel::loadModelAttributes(const ISerializerModel &n_serializer)
{
    setId(n_serializer.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_ID).toString());
    setShortName(
        n_serializer.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME).toString());
    setDescription(
        n_serializer.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION).toString());
    setGUID(n_serializer.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_GUID).toString());
    setAuthor(n_serializer.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_AUTHOR).toString());
}

void SelkoModel::loadRelationsStorage(const ISerializerModel &n_serializer)
{
    m_relationsStorage->load(*n_serializer.getRelationStorage());
}

void SelkoModel::loadRootClass(const ISerializerModel &n_serializer)
{
    m_rootClass->load(*n_serializer.getClass());
}

void SelkoModel::saveModelAttributes(ISerializerModel &n_serializer) const
{
    n_serializer.addField(ISerializerObject::ATTRIBUTE_NAME_ID, getId());
    n_serializer.addField(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME, getShortName());
    n_serializer.addField(ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION, getDescription());
    n_serializer.addField(ISerializerObject::ATTRIBUTE_NAME_GUID, getGUID());
    n_serializer.addField(ISerializerObject::ATTRIBUTE_NAME_AUTHOR, getAuthor());
}

void SelkoModel::saveRootClass(ISerializerModel &n_serializer) const
{
    QSharedPointer<ISerializerClass> classSerializer = n_serializer.getClassPrototype();
    m_rootClass->save(*classSerializer);
    n_serializer.setClass(classSerializer);
}

void SelkoModel::saveRelationsStorage(ISerializerModel &n_serializer) const
{
    QSharedPointer<ISerializerRelationsStorage> relationsSerializer
        = n_serializer.getRelationsStoragePrototype();
    m_relationsStorage->save(*relationsSerializer);
    n_serializer.setRelationStorage(relationsSerializer);
}
