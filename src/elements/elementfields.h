#ifndef ELEMENTFIELDS_H
#define ELEMENTFIELDS_H

#include <QSet>
#include <QString>

#include <QSharedPointer>
#include <QWeakPointer>

class AdditionalFields;
class BaseSelkoObj;
class ISerializerObject;
class RelationModel;

// The identity and extra-field handling that parameters, rules and constraints
// share when they are written to and read from a field container.
namespace elementfields {

// An element without id is refused with NoIdExceptionSelko before anything is written.
void checkIdForSave(const BaseSelkoObj &n_element, const QString &n_className);

// "id", then the four identity texts that are not empty, in their fixed order.
void saveIdentity(const BaseSelkoObj &n_element, ISerializerObject &n_object);

// An empty or absent "id" is refused with NoIdExceptionSelko under the given
// class name before anything is set; absent texts read as empty.
void loadIdentity(
    BaseSelkoObj &n_element, const ISerializerObject &n_object, const QString &n_className);

// Every field that is neither one of the element's own nor a common one.
void loadAdditionalFields(AdditionalFields &n_fields, const ISerializerObject &n_object,
    const QSet<QString> &n_ownFieldNames);

// The input side of a rule or constraint: it needs a live relation (PointerIsNull), as
// many live inputs as the relation declares (InconsistencyDataExceptionSelko) and at least
// one of them (NoInputParameters); then the link text is written under n_fieldName.
QSharedPointer<RelationModel> saveInputLinks(const QWeakPointer<RelationModel> &n_relationLink,
    int n_liveInputs, const QString &n_inputsText, const QString &n_fieldName,
    ISerializerObject &n_object, const QString &n_className);

} // namespace elementfields

#endif // ELEMENTFIELDS_H
