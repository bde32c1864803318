/*
 * Keeps a model as a DOM tree: a "model" element with the format version, one class subtree and
 * one relations subtree. To save, a caller fills the containers, passes them to setClass and
 * setRelationStorage, which hang their elements under the model element, and then calls a save
 * method. To load, text is parsed into the shared document and setXMLObject wraps the elements
 * found in new child serializers. QDom objects are handles to shared nodes, so a container and the
 * tree around it show the same data.
 */
#include "ModelXMLSerializer.h"

#include "ClassXMLSerializer.h"
#include "NoRequiredTag.h"
#include "PointerIsNull.h"
#include "RelationsStorageXMLSerializer.h"
#include "XmlDocumentReader.h"
#include "XmlElementFields.h"
#include "XmlFileWriter.h"

const QString ModelXMLSerializer::TAG_NAME_MODEL = QStringLiteral("model");
const QString ModelXMLSerializer::ATTRIBUTE_NAME_FORMAT_XML_VERSION
    = QStringLiteral("formatXmlVersion");
const QString ModelXMLSerializer::FORMAT_XML_VERSION = QStringLiteral("2.0");

ModelXMLSerializer::ModelXMLSerializer()
{
    // The new element belongs to the document but has no parent yet; attachModelElement puts it in
    // place when the model is saved.
    m_modelElement = m_document.createElement(TAG_NAME_MODEL);
    m_modelElement.setAttribute(ATTRIBUTE_NAME_FORMAT_XML_VERSION, FORMAT_XML_VERSION);
    // Copies of a QDomDocument refer to one tree, so elements made by these two belong to the
    // document written later. They join the model element through setClass and setRelationStorage,
    // not here.
    m_classSerializer = QSharedPointer<ClassXMLSerializer>::create(m_document);
    m_relationsSerializer = QSharedPointer<RelationsStorageXMLSerializer>::create(m_document);
}

ModelXMLSerializer::~ModelXMLSerializer() = default;

void ModelXMLSerializer::addField(const QString &n_name, const QVariant &n_value)
{
    XmlElementFields::setNonEmpty(m_modelElement, n_name, n_value);
}

void ModelXMLSerializer::addFields(const QHash<QString, QVariant> &n_fields)
{
    XmlElementFields::addFields(*this, n_fields);
}

QVariant ModelXMLSerializer::getFieldValue(const QString &n_name) const
{
    // A missing attribute gives a valid QVariant with an empty string, so the result does not tell
    // a missing field from an empty one.
    return QVariant(m_modelElement.attribute(n_name));
}

QHash<QString, QVariant> ModelXMLSerializer::getFieldsHash() const
{
    return XmlElementFields::fieldsHash(m_modelElement, *this);
}

void ModelXMLSerializer::setClass(QSharedPointer<ISerializerClass> n_class)
{
    const ClassXMLSerializer *classSerializer
        = dynamic_cast<const ClassXMLSerializer *>(n_class.data());
    // The cast gives null for a null pointer as well as for another implementation of the
    // interface, and both are refused before the member or the tree changes.
    if (!classSerializer) {
        throw PointerIsNull("ModelXMLSerializer",
            "setClass(QSharedPointer<ISerializerClass> n_class)", QSharedPointer<ExceptionSelko>());
    }
    m_classSerializer = n_class;
    XmlElementFields::replaceChild(
        m_modelElement, ClassXMLSerializer::TAG_NAME_CLASS, classSerializer->getXMLObject());
}

QSharedPointer<ISerializerClass> ModelXMLSerializer::getClass() const
{
    return m_classSerializer;
}

void ModelXMLSerializer::setRelationStorage(QSharedPointer<ISerializerRelationsStorage> n_storage)
{
    const RelationsStorageXMLSerializer *relationsSerializer
        = dynamic_cast<const RelationsStorageXMLSerializer *>(n_storage.data());
    if (!relationsSerializer) {
        throw PointerIsNull("ModelXMLSerializer",
            "setRelationStorage(QSharedPointer<ISerializerRelationsStorage> "
            "n_storage)",
            QSharedPointer<ExceptionSelko>());
    }
    m_relationsSerializer = n_storage;
    XmlElementFields::replaceChild(m_modelElement,
        RelationsStorageXMLSerializer::TAG_NAME_RELATIONS, relationsSerializer->getXMLObject());
}

QSharedPointer<ISerializerRelationsStorage> ModelXMLSerializer::getRelationStorage() const
{
    return m_relationsSerializer;
}

void ModelXMLSerializer::loadFromFile(QFile &n_file)
{
    XmlDocumentReader::readFile(
        m_document, n_file, "ModelXMLSerializer", "loadFromFile(QFile &n_file)");
    // A document without a root would give a null element here, and setXMLObject then throws
    // NoRequiredTag for the class tag.
    QDomElement element = m_document.firstChildElement();
    setXMLObject(element);
}

void ModelXMLSerializer::loadFromString(const QString &n_string)
{
    XmlDocumentReader::parse(
        m_document, n_string, "ModelXMLSerializer", "loadFromString(const QString &n_string)");
    QDomElement element = m_document.firstChildElement();
    setXMLObject(element);
}

void ModelXMLSerializer::saveToFile(QFile &n_file) const
{
    attachModelElement();
    XmlFileWriter::writeDocument(
        m_document, n_file, "ModelXMLSerializer", "saveToFile(QFile &n_file)", true);
}

QString ModelXMLSerializer::saveToString() const
{
    attachModelElement();
    return XmlFileWriter::documentToString(m_document);
}

QSharedPointer<ISerializerClass> ModelXMLSerializer::getClassPrototype() const
{
    // The new container works on this document but stays outside the model until it is given to
    // setClass.
    return QSharedPointer<ClassXMLSerializer>::create(m_document);
}

QSharedPointer<ISerializerRelationsStorage> ModelXMLSerializer::getRelationsStoragePrototype() const
{
    return QSharedPointer<RelationsStorageXMLSerializer>::create(m_document);
}

void ModelXMLSerializer::loadFromDomDocument(QDomDocument &n_document)
{
    // The assignment shares the caller's tree instead of copying it, so later changes through this
    // object show in the caller's document too.
    m_document = n_document;
    QDomElement element = m_document.firstChildElement();
    setXMLObject(element);
}

bool ModelXMLSerializer::isFormatSupport(QDomDocument &n_document)
{
    const QDomElement first = n_document.firstChildElement();
    // The version is compared as text: "2.0" passes, "2" and "2.1" do not. An empty document has a
    // null first element without attributes and gives false.
    return first.hasAttribute(ATTRIBUTE_NAME_FORMAT_XML_VERSION)
        && first.attribute(ATTRIBUTE_NAME_FORMAT_XML_VERSION) == FORMAT_XML_VERSION;
}

QDomElement ModelXMLSerializer::getXMLObject() const
{
    return m_modelElement;
}

void ModelXMLSerializer::setXMLObject(QDomElement &n_domElement)
{
    m_modelElement = n_domElement;
    QDomElement classElement = m_modelElement.firstChildElement(ClassXMLSerializer::TAG_NAME_CLASS);
    if (classElement.isNull()) {
        throw NoRequiredTag(ClassXMLSerializer::TAG_NAME_CLASS, "ModelXMLSerializer",
            "setXMLObject(QDomElement &n_domElement)", QSharedPointer<ExceptionSelko>());
    }
    // A new serializer is made instead of pointing the old one elsewhere, so a pointer handed out
    // earlier by getClass keeps its own element.
    QSharedPointer<ClassXMLSerializer> classSerializer
        = QSharedPointer<ClassXMLSerializer>::create(m_document);
    classSerializer->setXMLObject(classElement);
    m_classSerializer = classSerializer;

    QDomElement relationsElement
        = m_modelElement.firstChildElement(RelationsStorageXMLSerializer::TAG_NAME_RELATIONS);
    if (relationsElement.isNull()) {
        throw NoRequiredTag(RelationsStorageXMLSerializer::TAG_NAME_RELATIONS, "ModelXMLSerializer",
            "setXMLObject(QDomElement &n_domElement)", QSharedPointer<ExceptionSelko>());
    }
    QSharedPointer<RelationsStorageXMLSerializer> relationsSerializer
        = QSharedPointer<RelationsStorageXMLSerializer>::create(m_document);
    relationsSerializer->setXMLObject(relationsElement);
    m_relationsSerializer = relationsSerializer;
}

void ModelXMLSerializer::attachModelElement() const
{
    // A copy of the handle lets this const method change the shared tree. appendChild does not
    // clone the element, so saving twice still leaves one root.
    QDomDocument document = m_document;
    document.appendChild(m_modelElement);
}
