/*
 * Defines the field names shared by containers, the set of mandatory ones and the ordering by id.
 */
#include "ISerializerObject.h"

const QString ISerializerObject::ATTRIBUTE_NAME_ID = QStringLiteral("id");
const QString ISerializerObject::ATTRIBUTE_NAME_SHORT_NAME = QStringLiteral("shortName");
const QString ISerializerObject::ATTRIBUTE_NAME_DESCRIPTION = QStringLiteral("description");
const QString ISerializerObject::ATTRIBUTE_NAME_AUTHOR = QStringLiteral("author");
const QString ISerializerObject::ATTRIBUTE_NAME_GUID = QStringLiteral("GUID");
const QString ISerializerObject::ATTRIBUTE_NAME_INTENAL_INFO = QStringLiteral("internalInfo");
// The names are spelled out again here, so a changed constant above needs the same change in this
// set.
const QSet<QString> ISerializerObject::MANDATORY_FIELDS_SET
    = { QStringLiteral("id"), QStringLiteral("shortName"), QStringLiteral("description"),
          QStringLiteral("author"), QStringLiteral("GUID"), QStringLiteral("internalInfo") };

ISerializerObject::~ISerializerObject() = default;

// Ids compare as text, not as numbers: "10" sorts before "2". Both pointers must be non-null, as
// they are dereferenced unchecked.
bool ISerializerObject::lessThan(
    QSharedPointer<ISerializerObject> n_first, QSharedPointer<ISerializerObject> n_second)
{
    return n_first->getFieldValue(ATTRIBUTE_NAME_ID).toString()
        < n_second->getFieldValue(ATTRIBUTE_NAME_ID).toString();
}
