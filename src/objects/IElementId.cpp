/*
 * Carries an element's id and type, both given at construction, with no setter to change them
 * afterwards.
 */
#include "IElementId.h"

IElementId::IElementId(const QString &n_elementId, SelkoObjectType n_elementType)
    : m_elementId(n_elementId)
    , m_elementType(n_elementType)
{
}

QString IElementId::getElementId() const
{
    return m_elementId;
}

SelkoObjectType IElementId::getElementType() const
{
    return m_elementType;
}
