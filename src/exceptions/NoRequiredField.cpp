/*
 * Builds the error for an object that lacks a field it must have, keeping the object id and the
 * field name so that the gap can be located.
 */
#include "NoRequiredField.h"

namespace {
const int EXCEPTION_ID = 525;
const char DEFAULT_DESCRIPTION[] = "No required field";
}

NoRequiredField::NoRequiredField(const QString &n_objectId, const QString &n_fieldName,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_objectId(n_objectId)
    , m_fieldName(n_fieldName)
{
}

void NoRequiredField::raise() const
{
    throw *this;
}

NoRequiredField *NoRequiredField::clone() const
{
    return new NoRequiredField(*this);
}

QString NoRequiredField::toString(bool n_addEndLine) const
{
    // Asking the base for no line end keeps the object id and field name on the same line as the
    // description, with the optional line end after them.
    QString text = ExceptionSelko::toString(false);
    text += line("Object Id: ", m_objectId);
    text += line("Required Field Name: ", m_fieldName);
    text += endLineIf(n_addEndLine);
    return text;
}

QString NoRequiredField::getObjectId() const
{
    return m_objectId;
}

QString NoRequiredField::getFieldName() const
{
    return m_fieldName;
}
