/*
 * Moves the data that elements have in common between an element and a field container. On the
 * save side the id check stands apart from saveIdentity, which writes the id untested, so a caller
 * has to run checkIdForSave first. On the load side loadIdentity takes the identity values and
 * loadAdditionalFields gathers what remains. No state is kept between calls, and a refusal is
 * thrown under the class name the caller passes in.
 */
#include "elementfields.h"

#include "AdditionalFields.h"
#include "BaseSelkoObj.h"
#include "ISerializerObject.h"
#include "InconsistencyDataExceptionSelko.h"
#include "NoIdExceptionSelko.h"
#include "NoInputParameters.h"
#include "PointerIsNull.h"
#include "RelationModel.h"

#include <QPair>

namespace elementfields {

namespace {
const QString SAVE_METHOD = QStringLiteral("save(ISerializerObject &n_object)");
}

void checkIdForSave(const BaseSelkoObj &n_element, const QString &n_className)
{
    if (n_element.getId().isEmpty())
        throw NoIdExceptionSelko(n_className, SAVE_METHOD, QSharedPointer<ExceptionSelko>());
}

void saveIdentity(const BaseSelkoObj &n_element, ISerializerObject &n_object)
{
    n_object.addField(ISerializerObject::ATTRIBUTE_NAME_ID, n_element.getId());
    const QList<QPair<QString, QString>> texts
        = { { ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME, n_element.getShortName() },
              { ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION, n_element.getDescription() },
              { ISerializerObject::ATTRIBUTE_NAME_AUTHOR, n_element.getAuthor() },
              { ISerializerObject::ATTRIBUTE_NAME_GUID, n_element.getGUID() } };
    // A text left out here reads back as empty, so skipping it loses nothing: with only an author
    // set, the loop adds one field.
    for (const auto &text : texts) {
        if (!text.second.isEmpty())
            n_object.addField(text.first, text.second);
    }
}

void loadIdentity(
    BaseSelkoObj &n_element, const ISerializerObject &n_object, const QString &n_className)
{
    const QString id = n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_ID).toString();
    if (id.isEmpty())
        throw NoIdExceptionSelko(n_className,
            QStringLiteral("load(const ISerializerObject &n_object)"),
            QSharedPointer<ExceptionSelko>());
    // The setters run even for absent texts, so loading into an element already filled replaces
    // its old texts with empty ones.
    n_element.setId(id);
    n_element.setShortName(
        n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME).toString());
    n_element.setDescription(
        n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION).toString());
    n_element.setAuthor(
        n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_AUTHOR).toString());
    n_element.setGUID(n_object.getFieldValue(ISerializerObject::ATTRIBUTE_NAME_GUID).toString());
}

void loadAdditionalFields(AdditionalFields &n_fields, const ISerializerObject &n_object,
    const QSet<QString> &n_ownFieldNames)
{
    const QHash<QString, QVariant> fields = n_object.getFieldsHash();
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        // n_ownFieldNames has to name each field the element reads itself, or that field is also
        // kept as an additional one.
        if (!n_ownFieldNames.contains(it.key())
            && !ISerializerObject::MANDATORY_FIELDS_SET.contains(it.key()))
            n_fields.addAdditionalField(it.key(), it.value());
    }
}

QSharedPointer<RelationModel> saveInputLinks(const QWeakPointer<RelationModel> &n_relationLink,
    int n_liveInputs, const QString &n_inputsText, const QString &n_fieldName,
    ISerializerObject &n_object, const QString &n_className)
{
    const QSharedPointer<ExceptionSelko> noParent;
    // The strong reference keeps the relation alive through the checks and for the caller who
    // receives it.
    const QSharedPointer<RelationModel> relation = n_relationLink.toStrongRef();
    if (relation.isNull())
        throw PointerIsNull(n_className, SAVE_METHOD, noParent);
    if (n_liveInputs != relation->getInputParametersCount())
        throw InconsistencyDataExceptionSelko(n_className, SAVE_METHOD, noParent);
    // Counts of 0 and 0 pass the comparison above, so an element without inputs is stopped here by
    // its empty text.
    if (n_inputsText.isEmpty())
        throw NoInputParameters(n_className, SAVE_METHOD, noParent);
    n_object.addField(n_fieldName, n_inputsText);
    return relation;
}

} // namespace elementfields
