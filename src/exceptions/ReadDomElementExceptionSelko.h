/*
 * An error that is both an ExceptionSelko and an IElementId, so it carries which element failed
 * along with the usual error data.
 */
#ifndef READDOMELEMENTEXCEPTIONSELKO_H
#define READDOMELEMENTEXCEPTIONSELKO_H

#include "ExceptionSelko.h"
#include "IElementId.h"

class ReadDomElementExceptionSelko : public ExceptionSelko, public IElementId
{
public:
    // Leaving out the last argument gives an empty pointer, meaning no parent exception.
    ReadDomElementExceptionSelko(const QString &n_elementId, SelkoObjectType n_elementType,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    ReadDomElementExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;
};

#endif // READDOMELEMENTEXCEPTIONSELKO_H
