#ifndef RELATIONSSTORAGEXMLSERIALIZEROLD_H
#define RELATIONSSTORAGEXMLSERIALIZEROLD_H

#include "RelationsStorageXMLSerializer.h"

// Reader of the relations section of the older flat format.
class RelationsStorageXMLSerializerOld : public RelationsStorageXMLSerializer
{
public:
    explicit RelationsStorageXMLSerializerOld(const QDomDocument &n_document);
    ~RelationsStorageXMLSerializerOld() override;

    QList<QSharedPointer<ISerializerObject>> getRelations() const override;
};

#endif // RELATIONSSTORAGEXMLSERIALIZEROLD_H
