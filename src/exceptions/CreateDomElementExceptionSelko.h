/*
 * Declares an exception with two bases, so that a handler can catch it either as an ExceptionSelko
 * or as an IElementId.
 */
#ifndef CREATEDOMELEMENTEXCEPTIONSELKO_H
#define CREATEDOMELEMENTEXCEPTIONSELKO_H

#include "ExceptionSelko.h"
#include "IElementId.h"

class CreateDomElementExceptionSelko : public ExceptionSelko, public IElementId
{
public:
    // n_details: free text about the failure, kept with the object but not rendered.
    CreateDomElementExceptionSelko(const QString &n_elementId, SelkoObjectType n_elementType,
        const QString &n_details, const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    // The return type is narrowed to this class, which is allowed because it derives from the
    // base's return type; the caller owns the new object.
    CreateDomElementExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

private:
    QString m_details;
};

#endif // CREATEDOMELEMENTEXCEPTIONSELKO_H
