#ifndef IELEMENTID_H
#define IELEMENTID_H

#include "SelkoObjectType.h"

#include <QString>

// The element an exception is about: its identifier and its kind.
class IElementId
{
public:
    IElementId(const QString &n_elementId, SelkoObjectType n_elementType);

    QString getElementId() const;
    SelkoObjectType getElementType() const;

private:
    QString m_elementId;
    SelkoObjectType m_elementType;
};

#endif // IELEMENTID_H
