/*
 * Ties a class tree to its relations storage and passes both through a serializer. Loading fills
 * the objects the model already holds, relations before classes. Saving throws before it writes
 * anything if the model or its root class has an empty id.
 */
#ifndef SELKOMODEL_H
#define SELKOMODEL_H

#include "BaseSelkoObj.h"
#include "ISerializebleModel.h"
#include "RelationsStorage.h"
#include "SelkoClass.h"

#include <QSharedPointer>

// One expert-system model: its identity, the root of its class tree and the relations storage
// that every class of the tree shares.
class SelkoModel : public BaseSelkoObj, public ISerializebleModel
{
public:
    typedef QSharedPointer<SelkoModel> SelkoModelSharedPtr;

    SelkoModel();
    SelkoModel(const SelkoModel &n_model);
    ~SelkoModel() override;

    SelkoObjectType getSelkoObjectType() const override;

    void load(const ISerializerModel &n_serializer) override;
    void save(ISerializerModel &n_serializer) const override;

    SelkoModelSharedPtr copy() const;
    // Sets a newly generated id; resetUuid() runs on the copied storage only after the class tree
    // has been cloned onto it.
    SelkoModelSharedPtr clone() const;

    // Also takes over the storage of the new root, so both fields stay in step; a null root
    // asserts in debug builds and otherwise changes nothing.
    void setRootClass(SelkoClass::SelkoClassPtr n_rootClass);
    SelkoClass::SelkoClassPtr getRootClass() const;
    RelationsStoragePtr getRelationsStorage() const;

    void loadModelAttributes(const ISerializerModel &n_serializer);
    void loadRelationsStorage(const ISerializerModel &n_serializer);
    void loadRootClass(const ISerializerModel &n_serializer);
    void saveModelAttributes(ISerializerModel &n_serializer) const;
    void saveRootClass(ISerializerModel &n_serializer) const;
    void saveRelationsStorage(ISerializerModel &n_serializer) const;

private:
    SelkoModel &operator=(const SelkoModel &) = delete;

    SelkoClass::SelkoClassPtr m_rootClass;
    RelationsStoragePtr m_relationsStorage;
};

#endif // SELKOMODEL_H
