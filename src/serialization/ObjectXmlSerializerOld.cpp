/*
 * Joins lists that match by position into "name:object" pairs when a field is read, leaving the
 * stored attributes as they are. For rules and constraints the names come from the two setters and
 * the objects from an attribute, so the setters must run before those fields are read. For
 * relations both halves come from attributes of the element itself.
 */
#include "ObjectXmlSerializerOld.h"

#include "ConstraintVertexPtrConnData.h"
#include "InconsistencyDataExceptionSelko.h"
#include "NotEnoughDataExceptionSelko.h"
#include "RelationModel.h"
#include "RuleVertexPtrConnData.h"
#include "XmlElementFields.h"

namespace {

// Keeps the part before the first colon of each piece: "x:real;y:int" adds "x" and "y". A piece
// without a colon throws, and so does an empty text, because split returns one empty piece for it.
void appendNames(QStringList &n_names, const QString &n_text, const QString &n_methodName)
{
    const QStringList pieces = n_text.split(';');
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(':');
        if (parts.size() < 2) {
            throw NotEnoughDataExceptionSelko(
                2, 0, "ObjectXmlSerializerOld", n_methodName, QSharedPointer<ExceptionSelko>());
        }
        n_names.append(parts.first());
    }
}

QVariant textOrNothing(const QString &n_text)
{
    if (n_text.isEmpty()) {
        return QVariant();
    }
    return QVariant(n_text);
}

} // namespace

ObjectXmlSerializerOld::ObjectXmlSerializerOld(
    const QString &n_tagName, const QDomDocument &n_document)
    : ObjectXMLSerializer(n_tagName, n_document)
{
}

ObjectXmlSerializerOld::~ObjectXmlSerializerOld() = default;

void ObjectXmlSerializerOld::setInputRelationNames(const QString &n_inputRelationNames)
{
    // Names are added to those already held, so a second call extends the list and the count that
    // the objects must match.
    appendNames(m_inputNames, n_inputRelationNames,
        "setInputRelationNames(const QString &n_inputRelationNames)");
}

void ObjectXmlSerializerOld::setOutputRelationNames(const QString &n_outputRelationNames)
{
    appendNames(m_outputNames, n_outputRelationNames,
        "setOutputRelationNames(const QString &n_outputRelationNames)");
}

QString ObjectXmlSerializerOld::convertLinkedObjectsHash(
    const QStringList &n_linkedNames, const QStringList &n_linkedObjects)
{
    // Pairing goes by index, so unequal lists have no meaningful result and are refused. Names
    // "x", "y" with objects "a", "b" give "x:a;y:b".
    if (n_linkedNames.size() != n_linkedObjects.size()) {
        throw InconsistencyDataExceptionSelko("ObjectXmlSerializerOld",
            "convertLinkedObjectsHash(const QStringList &n_linkedNames, const QStringList "
            "&n_linkedObjects)",
            QSharedPointer<ExceptionSelko>());
    }
    QStringList pairs;
    for (int i = 0; i < n_linkedNames.size(); ++i) {
        pairs.append(n_linkedNames.at(i) + ':' + n_linkedObjects.at(i));
    }
    return pairs.join(';');
}

QVariant ObjectXmlSerializerOld::getFieldValue(const QString &n_name) const
{
    // Rules and constraints name their inputs by different attributes, but both are paired with
    // the input names.
    if (n_name == RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_INITID
        || n_name == ConstraintVertexPtrConnData::ATTRIBUTE_CONSTRAINT_NAME_INITID) {
        return rewrittenField(m_inputNames, n_name);
    }
    if (n_name == RuleVertexPtrConnData::ATTRIBUTE_RULE_NAME_RESULTID) {
        return rewrittenField(m_outputNames, n_name);
    }
    if (n_name == RelationModel::ATTRIBUTE_RELATION_NAME_IN_OBJECT) {
        return rewrittenVariables(RelationModel::ATTRIBUTE_RELATION_NAME_IN_OBJECT,
            RelationModel::ATTRIBUTE_RELATION_NAME_INPUT_TYPES);
    }
    if (n_name == RelationModel::ATTRIBUTE_RELATION_NAME_OUT_OBJECT) {
        return rewrittenVariables(RelationModel::ATTRIBUTE_RELATION_NAME_OUT_OBJECT,
            RelationModel::ATTRIBUTE_RELATION_NAME_OUTPUT_TYPES);
    }
    return ObjectXMLSerializer::getFieldValue(n_name);
}

QHash<QString, QVariant> ObjectXmlSerializerOld::getFieldsHash() const
{
    // The inherited version reads attribute values straight from the element and would return the
    // old lists, so this override passes itself as the source of values.
    return XmlElementFields::fieldsHash(m_element, *this);
}

QVariant ObjectXmlSerializerOld::rewrittenField(
    const QStringList &n_names, const QString &n_objectsAttribute) const
{
    // split returns at least one piece even for a missing attribute, so an empty name list ends in
    // the exception for unequal sizes.
    const QStringList objects = m_element.attribute(n_objectsAttribute).split(',');
    return textOrNothing(convertLinkedObjectsHash(n_names, objects));
}

QVariant ObjectXmlSerializerOld::rewrittenVariables(
    const QString &n_namesAttribute, const QString &n_typesAttribute) const
{
    // Variables and their types stand in two parallel lists: "x,y" with "real,int" becomes
    // "x:real;y:int".
    const QStringList names = m_element.attribute(n_namesAttribute).split(',');
    const QStringList types = m_element.attribute(n_typesAttribute).split(',');
    return textOrNothing(convertLinkedObjectsHash(names, types));
}
