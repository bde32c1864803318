/*
 * Changes only which container relation entries are read through: the override builds one for the
 * older format from the inherited tag name and document.
 */
#include "RelationsStorageXMLSerializerOld.h"

#include "ObjectXmlSerializerOld.h"

RelationsStorageXMLSerializerOld::RelationsStorageXMLSerializerOld(const QDomDocument &n_document)
    : RelationsStorageXMLSerializer(n_document)
{
}

RelationsStorageXMLSerializerOld::~RelationsStorageXMLSerializerOld() = default;

QSharedPointer<ObjectXMLSerializer> RelationsStorageXMLSerializerOld::makeRelationReader() const
{
    return QSharedPointer<ObjectXmlSerializerOld>::create(TAG_NAME_RELATION, m_document);
}
