/*
 * Presents a document of the older format through the same interface as a current model. A load
 * fills the document, then setXMLObject builds the relations reader and, with its relations, the
 * class reader, and finishLoad adds the ids and the root class name. One root element serves both
 * as the model and as the root class, so the class reader is given the same element that holds the
 * model's fields. The save methods only log a warning.
 */
#include "ModelXMLSerializerOld.h"

#include "ClassXMLSerializerOld.h"
#include "LunorLogging.h"
#include "NoRequiredTag.h"
#include "RelationsStorageXMLSerializerOld.h"
#include "XmlDocumentReader.h"
#include "XmlElementFields.h"

#include <QDebug>
#include <QFileInfo>

const QString ModelXMLSerializerOld::OLD_MODEL_ID = QStringLiteral("model");

ModelXMLSerializerOld::ModelXMLSerializerOld()
{
    // These two stand in until a load replaces them; m_rootElement stays a null element until
    // then.
    m_classSerializer
        = QSharedPointer<ClassXMLSerializerOld>::create(ClassXMLSerializerOld::ROOT_ID, m_document);
    m_relationsSerializer = QSharedPointer<RelationsStorageXMLSerializerOld>::create(m_document);
}

ModelXMLSerializerOld::~ModelXMLSerializerOld() = default;

void ModelXMLSerializerOld::addField(const QString &n_name, const QVariant &n_value)
{
    XmlElementFields::setNonEmpty(m_rootElement, n_name, n_value);
}

void ModelXMLSerializerOld::addFields(const QHash<QString, QVariant> &n_fields)
{
    XmlElementFields::addFields(*this, n_fields);
}

QVariant ModelXMLSerializerOld::getFieldValue(const QString &n_name) const
{
    return QVariant(m_rootElement.attribute(n_name, QStringLiteral("")));
}

QHash<QString, QVariant> ModelXMLSerializerOld::getFieldsHash() const
{
    return XmlElementFields::fieldsHash(m_rootElement, *this);
}

void ModelXMLSerializerOld::setClass(QSharedPointer<ISerializerClass> n_class)
{
    // The pointer is kept whatever its type, unlike in ModelXMLSerializer, which throws for a
    // foreign one. The tree changes only when the cast below succeeds, so a null or foreign class
    // is returned by getClass but has no element under the root.
    m_classSerializer = n_class;
    QSharedPointer<ClassXMLSerializerOld> legacyClass
        = qSharedPointerDynamicCast<ClassXMLSerializerOld>(n_class);
    if (legacyClass) {
        XmlElementFields::replaceChild(
            m_rootElement, ClassXMLSerializerOld::TAG_NAME_CLASS, legacyClass->getXMLObject());
    }
}

QSharedPointer<ISerializerClass> ModelXMLSerializerOld::getClass() const
{
    return m_classSerializer;
}

void ModelXMLSerializerOld::setRelationStorage(
    QSharedPointer<ISerializerRelationsStorage> n_storage)
{
    m_relationsSerializer = n_storage;
    // This is the type getRelationsStoragePrototype creates, so a storage obtained there passes
    // the cast and its element enters the tree.
    QSharedPointer<RelationsStorageXMLSerializer> relations
        = qSharedPointerDynamicCast<RelationsStorageXMLSerializer>(n_storage);
    if (relations) {
        XmlElementFields::replaceChild(m_rootElement,
            RelationsStorageXMLSerializer::TAG_NAME_RELATIONS, relations->getXMLObject());
    }
}

QSharedPointer<ISerializerRelationsStorage> ModelXMLSerializerOld::getRelationStorage() const
{
    return m_relationsSerializer;
}

void ModelXMLSerializerOld::loadFromFile(QFile &n_file)
{
    XmlDocumentReader::readFile(
        m_document, n_file, "ModelXMLSerializerOld", "loadFromFile(QFile &n_file)");
    // The root is looked up by tag name. With another root the element is null, so the search for
    // relations in setXMLObject also finds nothing and NoRequiredTag is thrown.
    QDomElement root = m_document.firstChildElement(ClassXMLSerializerOld::TAG_NAME_ROOT);
    setXMLObject(root);
    // baseName stops at the first dot: for "/data/pump.v2.xml" the root class gets the short name
    // "pump". This must follow setXMLObject, which installs the class reader and the root element
    // that finishLoad writes to.
    finishLoad(QFileInfo(n_file.fileName()).baseName());
}

void ModelXMLSerializerOld::loadFromString(const QString &n_string)
{
    XmlDocumentReader::parse(
        m_document, n_string, "ModelXMLSerializerOld", "loadFromString(const QString &n_string)");
    QDomElement root = m_document.firstChildElement(ClassXMLSerializerOld::TAG_NAME_ROOT);
    setXMLObject(root);
    // A string has no file name to borrow, so the tag name of the root becomes the short name of
    // the root class.
    finishLoad(ClassXMLSerializerOld::TAG_NAME_ROOT);
}

void ModelXMLSerializerOld::saveToFile(QFile &) const
{
    qCWarning(lcFiles) << "ModelXMLSerializerOld, method saveToFile - нет реализации";
}

QString ModelXMLSerializerOld::saveToString() const
{
    qCWarning(lcFiles) << "ModelXMLSerializerOld, method saveToString - нет реализации";
    // The result is an empty string, not a document with an empty model.
    return QString();
}

QSharedPointer<ISerializerClass> ModelXMLSerializerOld::getClassPrototype() const
{
    return QSharedPointer<ClassXMLSerializerOld>::create(
        ClassXMLSerializerOld::ROOT_ID, m_document);
}

QSharedPointer<ISerializerRelationsStorage>
ModelXMLSerializerOld::getRelationsStoragePrototype() const
{
    return QSharedPointer<RelationsStorageXMLSerializer>::create(m_document);
}

void ModelXMLSerializerOld::loadFromDomDocument(QDomDocument &n_document)
{
    m_document = n_document;
    // The first element is taken whatever its name; isFormatSupport is the separate test for the
    // root tag.
    QDomElement root = m_document.firstChildElement();
    setXMLObject(root);
    finishLoad(ClassXMLSerializerOld::TAG_NAME_ROOT);
}

bool ModelXMLSerializerOld::isFormatSupport(QDomDocument &n_document)
{
    // The root tag alone decides, with no version attribute involved. An empty document gives a
    // null element with an empty tag name, hence false.
    return n_document.firstChildElement().tagName() == ClassXMLSerializerOld::TAG_NAME_ROOT;
}

void ModelXMLSerializerOld::setXMLObject(QDomElement &n_domElement)
{
    m_rootElement = n_domElement;
    // Relations are located before any class is read because the class reader needs their list.
    // Without this element the load ends here with an exception.
    QDomElement relations
        = m_rootElement.firstChildElement(RelationsStorageXMLSerializer::TAG_NAME_RELATIONS);
    if (relations.isNull()) {
        throw NoRequiredTag(RelationsStorageXMLSerializer::TAG_NAME_RELATIONS,
            "ModelXMLSerializerOld", "setXMLObject(QDomElement &n_domElement)",
            QSharedPointer<ExceptionSelko>());
    }
    // Readers made by the constructor work on the document the reader had then; the tree is
    // rebuilt with readers on the document now read.
    QSharedPointer<RelationsStorageXMLSerializerOld> relationsReader
        = QSharedPointer<RelationsStorageXMLSerializerOld>::create(m_document);
    relationsReader->setXMLObject(relations);
    m_relationsSerializer = relationsReader;

    QSharedPointer<ClassXMLSerializerOld> classReader
        = QSharedPointer<ClassXMLSerializerOld>::create(ClassXMLSerializerOld::ROOT_ID, m_document);
    // The relations are handed over before the element, so the class reader already has them when
    // it is given the tree.
    classReader->setRelations(relationsReader->getRelations());
    classReader->setXMLObject(m_rootElement);
    m_classSerializer = classReader;
}

QDomElement ModelXMLSerializerOld::getXMLObject() const
{
    return m_rootElement;
}

// Completes a loaded model with fixed ids for the root class and the model, and with a name chosen
// by the load method: the file's base name, or the root tag when there is no file.
void ModelXMLSerializerOld::finishLoad(const QString &n_rootShortName)
{
    m_classSerializer->addField(
        ISerializerObject::ATTRIBUTE_NAME_ID, ClassXMLSerializerOld::ROOT_ID);
    m_classSerializer->addField(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME, n_rootShortName);
    addField(ISerializerObject::ATTRIBUTE_NAME_ID, OLD_MODEL_ID);
}
