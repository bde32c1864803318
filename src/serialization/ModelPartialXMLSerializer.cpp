/*
 * Builds an XML document from chosen parts of a model and passes it to XmlFileWriter.
 * prepareDocument has three routes: the whole model, the model tree with unselected sections cut
 * out, or a flat document into which the selected parts are gathered. The last two work on the
 * tree under m_modelElement itself: QDom objects are handles to shared nodes, so even these const
 * methods can detach nodes from it. What has been cut out or moved is no longer in that tree
 * afterwards.
 */
#include "ModelPartialXMLSerializer.h"

#include "ClassXMLSerializer.h"
#include "RelationsStorageXMLSerializer.h"
#include "XmlFileWriter.h"

namespace {

// Every element of the tag below the given element, in document order, found without
// recursion.
QList<QDomElement> descendantsByTag(const QDomElement &n_element, const QString &n_tagName)
{
    // A QDomNodeList is live and follows changes to the tree. Copying it into a QList gives the
    // callers a fixed set they can loop over while removing nodes.
    QList<QDomElement> found;
    const QDomNodeList nodes = n_element.elementsByTagName(n_tagName);
    for (int i = 0; i < nodes.count(); ++i) {
        found.append(nodes.item(i).toElement());
    }
    return found;
}

} // namespace

// Without further settings the whole model is written; the hierarchy flag has no effect until
// setSaveFlags leaves out PART_WHOLE_MODEL.
ModelPartialXMLSerializer::ModelPartialXMLSerializer()
    : m_parts({ PART_WHOLE_MODEL })
    , m_useHierarchy(true)
{
}

ModelPartialXMLSerializer::~ModelPartialXMLSerializer() = default;

void ModelPartialXMLSerializer::saveToFile(QFile &n_file) const
{
    XmlFileWriter::writeDocument(
        prepareDocument(), n_file, "ModelXMLSerializer", "saveToFile(QFile &n_file)", true);
}

void ModelPartialXMLSerializer::useHierarchy(bool n_useHierarchy)
{
    m_useHierarchy = n_useHierarchy;
}

// Replaces the earlier selection. In flat mode the order of the list is the order of the output.
void ModelPartialXMLSerializer::setSaveFlags(const QList<serializerParts> &n_parts)
{
    m_parts = n_parts;
}

QDomDocument ModelPartialXMLSerializer::prepareDocument() const
{
    // PART_WHOLE_MODEL overrides any other part in the list as well as the hierarchy flag.
    if (m_parts.contains(PART_WHOLE_MODEL)) {
        attachModelElement();
        return m_document;
    }
    if (m_useHierarchy) {
        prepareDocumentWithHierarchy();
        attachModelElement();
        return m_document;
    }
    QDomDocument flat;
    for (const serializerParts part : m_parts) {
        switch (part) {
        case PART_CLASSES:
            takeClasses(flat);
            break;
        case PART_PARAMETERS:
            takeParameters(flat);
            break;
        case PART_RULES:
            takeRules(flat);
            break;
        case PART_CONSTRAINTS:
            takeConstraints(flat);
            break;
        case PART_RELATIONS:
            takeRelations(flat);
            break;
        // The early return above has already handled this value; the case only completes the
        // switch.
        case PART_WHOLE_MODEL:
            break;
        }
    }
    return flat;
}

// Removes what was not selected instead of collecting what was. PART_CLASSES is not consulted,
// because the class elements carry the hierarchy and stay in any case.
void ModelPartialXMLSerializer::prepareDocumentWithHierarchy() const
{
    if (!m_parts.contains(PART_RULES)) {
        removeRules();
    }
    if (!m_parts.contains(PART_CONSTRAINTS)) {
        removeConstraints();
    }
    if (!m_parts.contains(PART_PARAMETERS)) {
        removeParameters();
    }
    if (!m_parts.contains(PART_RELATIONS)) {
        removeRelations();
    }
}

void ModelPartialXMLSerializer::removeAllBelowModel(const QString &n_tagName) const
{
    // If one match lies inside another, detaching the outer one leaves the inner one with its own
    // parent, so the second removal still works.
    for (QDomElement element : descendantsByTag(m_modelElement, n_tagName)) {
        element.parentNode().removeChild(element);
    }
}

void ModelPartialXMLSerializer::removeRules() const
{
    // Removes the enclosing section element, and the rules in it go along.
    removeAllBelowModel(ClassXMLSerializer::TAG_NAME_RULES);
}

void ModelPartialXMLSerializer::removeConstraints() const
{
    removeAllBelowModel(ClassXMLSerializer::TAG_NAME_CONSTRAINTS);
}

void ModelPartialXMLSerializer::removeParameters() const
{
    removeAllBelowModel(ClassXMLSerializer::TAG_NAME_PARAMETERS);
}

void ModelPartialXMLSerializer::removeRelations() const
{
    removeAllBelowModel(RelationsStorageXMLSerializer::TAG_NAME_RELATIONS);
}

void ModelPartialXMLSerializer::takeClasses(QDomDocument &n_target) const
{
    QDomElement classes = n_target.createElement(ClassXMLSerializer::TAG_NAME_CLASSES);
    for (const QDomElement &classElement :
        descendantsByTag(m_modelElement, ClassXMLSerializer::TAG_NAME_CLASS)) {
        // The shallow import copies a class element with its attributes but without children, so
        // nested classes end up side by side in document order. The source tree is not changed.
        classes.appendChild(n_target.importNode(classElement, false));
    }
    n_target.appendChild(classes);
}

// Moves all items with the given tag into one new section. The section is appended even when no
// item was found, leaving an empty element in the output.
void ModelPartialXMLSerializer::takeItems(
    QDomDocument &n_target, const QString &n_sectionTag, const QString &n_itemTag) const
{
    QDomElement section = n_target.createElement(n_sectionTag);
    for (const QDomElement &item : descendantsByTag(m_modelElement, n_itemTag)) {
        // A node belongs to its document, so a deep copy is made for the target before the
        // original is detached.
        section.appendChild(n_target.importNode(item, true));
        QDomNode parent = item.parentNode();
        parent.removeChild(item);
    }
    n_target.appendChild(section);
}

void ModelPartialXMLSerializer::takeParameters(QDomDocument &n_target) const
{
    takeItems(
        n_target, ClassXMLSerializer::TAG_NAME_PARAMETERS, ClassXMLSerializer::TAG_NAME_PARAMETER);
}

void ModelPartialXMLSerializer::takeConstraints(QDomDocument &n_target) const
{
    takeItems(n_target, ClassXMLSerializer::TAG_NAME_CONSTRAINTS,
        ClassXMLSerializer::TAG_NAME_CONSTRAINT);
}

void ModelPartialXMLSerializer::takeRules(QDomDocument &n_target) const
{
    takeItems(n_target, ClassXMLSerializer::TAG_NAME_RULES, ClassXMLSerializer::TAG_NAME_RULE);
}

void ModelPartialXMLSerializer::takeRelations(QDomDocument &n_target) const
{
    // Existing relations elements are copied whole, with no new section around them; if there is
    // none, nothing is appended.
    for (const QDomElement &relations :
        descendantsByTag(m_modelElement, RelationsStorageXMLSerializer::TAG_NAME_RELATIONS)) {
        n_target.appendChild(n_target.importNode(relations, true));
        QDomNode parent = relations.parentNode();
        parent.removeChild(relations);
    }
}
