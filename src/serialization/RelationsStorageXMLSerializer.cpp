/*
 * Holds the relations of a model as child elements of one "relations" element. The element is the
 * sole store: addRelations puts elements under it, and getRelations wraps its children anew on
 * each call instead of keeping a list. The storage can be read and written alone, or its element
 * can be placed in a larger model tree through getXMLObject and setXMLObject.
 */
#include "RelationsStorageXMLSerializer.h"

#include "PointerIsNull.h"
#include "SerializerOrder.h"
#include "XmlDocumentReader.h"
#include "XmlElementFields.h"
#include "XmlFileWriter.h"

const QString RelationsStorageXMLSerializer::TAG_NAME_RELATION = QStringLiteral("relation");
const QString RelationsStorageXMLSerializer::TAG_NAME_RELATIONS = QStringLiteral("relations");

RelationsStorageXMLSerializer::RelationsStorageXMLSerializer(const QDomDocument &n_document)
    : m_document(n_document)
{
    // Created without a parent; it enters a model's tree when the owner of the storage places it
    // there.
    m_relationsElement = m_document.createElement(TAG_NAME_RELATIONS);
}

RelationsStorageXMLSerializer::~RelationsStorageXMLSerializer() = default;

void RelationsStorageXMLSerializer::addField(const QString &n_name, const QVariant &n_value)
{
    m_relationsElement.setAttribute(n_name, n_value.toString());
}

void RelationsStorageXMLSerializer::addFields(const QHash<QString, QVariant> &n_fields)
{
    XmlElementFields::addFields(*this, n_fields);
}

QVariant RelationsStorageXMLSerializer::getFieldValue(const QString &n_name) const
{
    // An absent attribute comes back as an empty string in a valid QVariant, unlike in
    // ObjectXMLSerializer, which returns an invalid one.
    return QVariant(m_relationsElement.attribute(n_name));
}

QHash<QString, QVariant> RelationsStorageXMLSerializer::getFieldsHash() const
{
    return XmlElementFields::fieldsHash(m_relationsElement, *this);
}

void RelationsStorageXMLSerializer::addRelations(
    const QList<QSharedPointer<ISerializerObject>> &n_relations)
{
    // Sorting comes first so that the order of the elements does not depend on the order of the
    // caller's list. It covers one call: relations added by a later call follow the existing ones.
    const QList<QSharedPointer<ISerializerObject>> sorted
        = SerializerOrder::sortedById(n_relations);
    for (const QSharedPointer<ISerializerObject> &item : qAsConst(sorted)) {
        const ObjectXMLSerializer *relation
            = dynamic_cast<const ObjectXMLSerializer *>(item.data());
        // A null item and an item of another serializer type both fail the cast and end the call
        // with an exception.
        if (!relation) {
            throw PointerIsNull("RelationsStorageXMLSerializer",
                "addRelations(const QList<QSharedPointer<ISerializerObject> > "
                "&n_relations)",
                QSharedPointer<ExceptionSelko>());
        }
        // The element is moved under this parent, not copied, so the caller's container still
        // refers to the node that will be saved.
        m_relationsElement.appendChild(relation->getXMLObject());
    }
}

QList<QSharedPointer<ISerializerObject>> RelationsStorageXMLSerializer::getRelations() const
{
    QList<QSharedPointer<ISerializerObject>> relations;
    // Walking the siblings keeps document order in the result; a storage without children gives an
    // empty list.
    for (QDomNode node = m_relationsElement.firstChild(); !node.isNull();
         node = node.nextSibling()) {
        QDomElement element = node.toElement();
        QSharedPointer<ObjectXMLSerializer> relation = makeRelationReader();
        // This replaces the blank element the reader was created with. The reader now refers to
        // the node in the tree, so a field changed through it changes the stored relation.
        relation->setXMLObject(element);
        relations.append(relation);
    }
    return relations;
}

void RelationsStorageXMLSerializer::loadFromFile(QFile &n_file)
{
    XmlDocumentReader::readFile(
        m_document, n_file, "RelationsStorageXMLSerializer", "loadFromFile(QFile &n_file)");
    // The root is accepted whatever its tag, and its children are then read as relations.
    QDomElement element = m_document.firstChildElement();
    setXMLObject(element);
}

void RelationsStorageXMLSerializer::loadFromString(const QString &n_string)
{
    XmlDocumentReader::parse(m_document, n_string, "RelationsStorageXMLSerializer",
        "loadFromString(const QString &n_string)");
    QDomElement element = m_document.firstChildElement();
    setXMLObject(element);
}

void RelationsStorageXMLSerializer::saveToFile(QFile &n_file) const
{
    // The relations element is passed along with the document, since it may be detached or lie
    // deep inside a model's tree.
    XmlFileWriter::writeElement(m_document, m_relationsElement, n_file,
        "RelationsStorageXMLSerializer", "saveToFile(QFile &n_file)");
}

QString RelationsStorageXMLSerializer::saveToString() const
{
    return XmlFileWriter::elementToString(m_document, m_relationsElement);
}

// Returns the concrete type because getRelations must call setXMLObject on the result.
QSharedPointer<ObjectXMLSerializer> RelationsStorageXMLSerializer::makeRelationReader() const
{
    return QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_RELATION, m_document);
}

QSharedPointer<ISerializerObject> RelationsStorageXMLSerializer::getRelationPrototype() const
{
    // The relation is created on this document but is not yet among the stored ones; it must be
    // passed to addRelations after it is filled.
    return QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_RELATION, m_document);
}

QDomElement RelationsStorageXMLSerializer::getXMLObject() const
{
    return m_relationsElement;
}

void RelationsStorageXMLSerializer::setXMLObject(QDomElement &n_element)
{
    // Only the handle changes. Readers returned earlier by getRelations stay on the nodes they
    // were given.
    m_relationsElement = n_element;
}
