#ifndef RELATIONSSTORAGEXMLSERIALIZEROLD_H
#define RELATIONSSTORAGEXMLSERIALIZEROLD_H

#include "RelationsStorageXMLSerializer.h"

// Reader of the relations section of the older flat format: its entries are read through
// containers that rewrite the variable lists of that format.
class RelationsStorageXMLSerializerOld : public RelationsStorageXMLSerializer
{
public:
    explicit RelationsStorageXMLSerializerOld(const QDomDocument &n_document);
    ~RelationsStorageXMLSerializerOld() override;

protected:
    QSharedPointer<ObjectXMLSerializer> makeRelationReader() const override;
};

#endif // RELATIONSSTORAGEXMLSERIALIZEROLD_H
