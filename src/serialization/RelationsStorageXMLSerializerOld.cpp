#include "RelationsStorageXMLSerializerOld.h"

#include "ObjectXmlSerializerOld.h"

RelationsStorageXMLSerializerOld::RelationsStorageXMLSerializerOld(const QDomDocument &n_document)
    : RelationsStorageXMLSerializer(n_document)
{
}

RelationsStorageXMLSerializerOld::~RelationsStorageXMLSerializerOld() = default;

QList<QSharedPointer<ISerializerObject>> RelationsStorageXMLSerializerOld::getRelations() const
{
    QList<QSharedPointer<ISerializerObject>> relations;
    for (QDomNode node = m_relationsElement.firstChild(); !node.isNull();
         node = node.nextSibling()) {
        QDomElement element = node.toElement();
        QSharedPointer<ObjectXmlSerializerOld> relation
            = QSharedPointer<ObjectXmlSerializerOld>::create(TAG_NAME_RELATION, m_document);
        relation->setXMLObject(element);
        relations.append(relation);
    }
    return relations;
}
