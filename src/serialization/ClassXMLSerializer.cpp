/*
 * Keeps one class as a live piece of a QDom tree: its fields are attributes of the class element,
 * and its parameters, rules, constraints and nested classes sit in four section elements below it.
 * The adding methods hang the items' own elements into a section, and the getters wrap a section's
 * children in new serializers when asked, so there is no second copy of the data to keep in step.
 * Loading fills the document, then points the element handles at what was read; saving writes from
 * the class element down. Nested classes repeat the same scheme.
 */
#include "ClassXMLSerializer.h"

#include "ObjectXMLSerializer.h"
#include "PointerIsNull.h"
#include "SerializerOrder.h"
#include "UnexpectedTagName.h"
#include "XmlDocumentReader.h"
#include "XmlElementFields.h"
#include "XmlFileWriter.h"

// The singular tags mark one item and the plural ones the section holding such items. Both are
// written into the saved text and looked up again on loading, so a changed value no longer finds
// the elements of data saved before.
const QString ClassXMLSerializer::TAG_NAME_PARAMETER = QStringLiteral("parameter");
const QString ClassXMLSerializer::TAG_NAME_RULE = QStringLiteral("rule");
const QString ClassXMLSerializer::TAG_NAME_CONSTRAINT = QStringLiteral("constraint");
const QString ClassXMLSerializer::TAG_NAME_CLASS = QStringLiteral("class");
const QString ClassXMLSerializer::TAG_NAME_PARAMETERS = QStringLiteral("parameters");
const QString ClassXMLSerializer::TAG_NAME_RULES = QStringLiteral("rules");
const QString ClassXMLSerializer::TAG_NAME_CONSTRAINTS = QStringLiteral("constraints");
const QString ClassXMLSerializer::TAG_NAME_CLASSES = QStringLiteral("classes");

namespace {

// Shared by the three adding methods for plain objects; n_methodName only tells the exception
// which of them was called. The list's order does not matter to the section, as the items are
// appended in the order sortedById gives.
void appendSorted(QDomElement &n_section, const QList<QSharedPointer<ISerializerObject>> &n_items,
    const QString &n_methodName)
{
    for (const QSharedPointer<ISerializerObject> &item : SerializerOrder::sortedById(n_items)) {
        // The cast gives null for a null item as well as for an item of another serializer kind,
        // and both throw. The items sorted before it are already in the section by then.
        const ObjectXMLSerializer *object = dynamic_cast<const ObjectXMLSerializer *>(item.data());
        if (!object) {
            throw PointerIsNull(
                "ClassXMLSerializer", n_methodName, QSharedPointer<ExceptionSelko>());
        }
        n_section.appendChild(object->getXMLObject());
    }
}

} // namespace

ClassXMLSerializer::ClassXMLSerializer(const QDomDocument &n_document)
    : m_document(n_document)
{
    // An element gets no parent from createElement, so the class element stays outside the
    // document's tree until something appends it. The order of the appendChild calls below is the
    // order of the sections in the saved text of a new class.
    m_classElement = m_document.createElement(TAG_NAME_CLASS);
    m_parametersElement = m_document.createElement(TAG_NAME_PARAMETERS);
    m_rulesElement = m_document.createElement(TAG_NAME_RULES);
    m_constraintsElement = m_document.createElement(TAG_NAME_CONSTRAINTS);
    m_classesElement = m_document.createElement(TAG_NAME_CLASSES);
    m_classElement.appendChild(m_parametersElement);
    m_classElement.appendChild(m_rulesElement);
    m_classElement.appendChild(m_constraintsElement);
    m_classElement.appendChild(m_classesElement);
}

ClassXMLSerializer::~ClassXMLSerializer() = default;

void ClassXMLSerializer::addField(const QString &n_name, const QVariant &n_value)
{
    XmlElementFields::setNonEmpty(m_classElement, n_name, n_value);
}

void ClassXMLSerializer::addFields(const QHash<QString, QVariant> &n_fields)
{
    XmlElementFields::addFields(*this, n_fields);
}

QVariant ClassXMLSerializer::getFieldValue(const QString &n_name) const
{
    // An attribute that is not there reads as an empty text, so the caller gets a QVariant holding
    // an empty QString, not an invalid QVariant.
    return QVariant(m_classElement.attribute(n_name));
}

QHash<QString, QVariant> ClassXMLSerializer::getFieldsHash() const
{
    return XmlElementFields::fieldsHash(m_classElement, *this);
}

void ClassXMLSerializer::addOwnParameters(
    const QList<QSharedPointer<ISerializerObject>> &n_parameters)
{
    appendSorted(m_parametersElement, n_parameters,
        "addOwnParameters(const QList<QSharedPointer<ISerializerObject> > &n_parameters)");
}

void ClassXMLSerializer::addOwnRules(const QList<QSharedPointer<ISerializerObject>> &n_rules)
{
    appendSorted(m_rulesElement, n_rules,
        "addOwnRules(const QList<QSharedPointer<ISerializerObject> > &n_rules)");
}

void ClassXMLSerializer::addOwnConstraints(
    const QList<QSharedPointer<ISerializerObject>> &n_constraints)
{
    appendSorted(m_constraintsElement, n_constraints,
        "addOwnConstraints(const QList<QSharedPointer<ISerializerObject> > "
        "&n_constraints)");
}

void ClassXMLSerializer::addOwnClasses(const QList<QSharedPointer<ISerializerClass>> &n_classes)
{
    const QList<QSharedPointer<ISerializerClass>> sorted = SerializerOrder::sortedById(n_classes);
    for (const QSharedPointer<ISerializerClass> &item : qAsConst(sorted)) {
        const ClassXMLSerializer *child = dynamic_cast<const ClassXMLSerializer *>(item.data());
        if (!child) {
            throw PointerIsNull("ClassXMLSerializer",
                "addOwnClasses(const QList<QSharedPointer<ISerializerClass> > "
                "&n_classes)",
                QSharedPointer<ExceptionSelko>());
        }
        // The child's element itself is appended, not a copy, so later changes through the child
        // show in this class too. QDom moves a node that already has a parent: a child added to
        // one class and then to a second is left only in the second, and one added twice to the
        // same class stays there once.
        m_classesElement.appendChild(child->getXMLObject());
    }
}

// Walks the direct children of one section and wraps each in an ObjectXMLSerializer. A section
// that the class element lacks is a null element without children, so the result is an empty list.
QList<QSharedPointer<ISerializerObject>> ClassXMLSerializer::readSection(
    const QDomElement &n_section, const QString &n_itemTag, const QString &n_methodName) const
{
    QList<QSharedPointer<ISerializerObject>> items;
    for (QDomNode node = n_section.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A node that is no element, such as an XML comment, becomes a null element with an empty
        // tag name and so throws like a wrong tag. In the rules section, for example, a child
        // tagged "parameter" throws with "rule" as the expected name.
        QDomElement element = node.toElement();
        if (element.tagName() != n_itemTag) {
            throw UnexpectedTagName(n_itemTag, element.tagName(), "ClassXMLSerializer",
                n_methodName, QSharedPointer<ExceptionSelko>());
        }
        QSharedPointer<ObjectXMLSerializer> item
            = QSharedPointer<ObjectXMLSerializer>::create(n_itemTag, m_document);
        item->setXMLObject(element);
        items.append(item);
    }
    return items;
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializer::getOwnParameters() const
{
    return readSection(m_parametersElement, TAG_NAME_PARAMETER, "getOwnParameters()");
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializer::getOwnRules() const
{
    return readSection(m_rulesElement, TAG_NAME_RULE, "getOwnRules()");
}

QList<QSharedPointer<ISerializerObject>> ClassXMLSerializer::getOwnConstraints() const
{
    return readSection(m_constraintsElement, TAG_NAME_CONSTRAINT, "getOwnConstraints()");
}

QList<QSharedPointer<ISerializerClass>> ClassXMLSerializer::getOwnClasses() const
{
    QList<QSharedPointer<ISerializerClass>> classes;
    // Only the direct children are wrapped here; the classes inside them are read, and their tags
    // checked, when getOwnClasses() is called on the child.
    for (QDomNode node = m_classesElement.firstChild(); !node.isNull(); node = node.nextSibling()) {
        QDomElement element = node.toElement();
        if (element.tagName() != TAG_NAME_CLASS) {
            throw UnexpectedTagName(TAG_NAME_CLASS, element.tagName(), "ClassXMLSerializer",
                "getOwnClasses()", QSharedPointer<ExceptionSelko>());
        }
        QSharedPointer<ClassXMLSerializer> child
            = QSharedPointer<ClassXMLSerializer>::create(m_document);
        // Replaces the empty class element the constructor has just made with the one found in the
        // section. The child then works on this class's own tree, so a field set on it changes
        // what this class saves.
        child->setXMLObject(element);
        classes.append(child);
    }
    return classes;
}

void ClassXMLSerializer::loadFromFile(QFile &n_file)
{
    XmlDocumentReader::readFile(
        m_document, n_file, "ClassXMLSerializer", "loadFromFile(QFile &n_file)");
    // Looks for a class element at the top level of the document. When there is none, the handle
    // is null, and so are the four sections taken from it.
    QDomElement element = m_document.firstChildElement(TAG_NAME_CLASS);
    setXMLObject(element);
}

void ClassXMLSerializer::loadFromString(const QString &n_string)
{
    XmlDocumentReader::parse(
        m_document, n_string, "ClassXMLSerializer", "loadFromString(const QString &n_string)");
    // Takes the first top-level element whatever its tag is; the name is not compared with
    // TAG_NAME_CLASS here.
    QDomElement element = m_document.firstChildElement();
    setXMLObject(element);
}

void ClassXMLSerializer::saveToFile(QFile &n_file) const
{
    XmlFileWriter::writeElement(
        m_document, m_classElement, n_file, "ClassXMLSerializer", "saveToFile(QFile &n_file)");
}

QString ClassXMLSerializer::saveToString() const
{
    return XmlFileWriter::elementToString(m_document, m_classElement);
}

QSharedPointer<ISerializerObject> ClassXMLSerializer::getParameterPrototype() const
{
    return QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_PARAMETER, m_document);
}

QSharedPointer<ISerializerObject> ClassXMLSerializer::getRulePrototype() const
{
    return QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_RULE, m_document);
}

QSharedPointer<ISerializerObject> ClassXMLSerializer::getConstraintPrototype() const
{
    return QSharedPointer<ObjectXMLSerializer>::create(TAG_NAME_CONSTRAINT, m_document);
}

QSharedPointer<ISerializerClass> ClassXMLSerializer::getClassPrototype() const
{
    // The new class shares this one's document but is not part of its tree; it is saved with this
    // class only after addOwnClasses() has appended it.
    return QSharedPointer<ClassXMLSerializer>::create(m_document);
}

QDomElement ClassXMLSerializer::getXMLObject() const
{
    return m_classElement;
}

void ClassXMLSerializer::setXMLObject(QDomElement &n_element)
{
    // Must come first, as the four calls below search under m_classElement; called earlier, they
    // would find the sections of the previous element.
    m_classElement = n_element;
    loadOwnParameters();
    loadOwnRules();
    loadOwnConstraints();
    loadOwnClasses();
}

void ClassXMLSerializer::loadOwnParameters()
{
    // Takes the first matching direct child, so a second section with the same tag would not be
    // read by the getters, though it stays in the element and is saved with it.
    m_parametersElement = m_classElement.firstChildElement(TAG_NAME_PARAMETERS);
}

void ClassXMLSerializer::loadOwnRules()
{
    m_rulesElement = m_classElement.firstChildElement(TAG_NAME_RULES);
}

void ClassXMLSerializer::loadOwnConstraints()
{
    m_constraintsElement = m_classElement.firstChildElement(TAG_NAME_CONSTRAINTS);
}

void ClassXMLSerializer::loadOwnClasses()
{
    m_classesElement = m_classElement.firstChildElement(TAG_NAME_CLASSES);
}
