/*
 * Declares an exception that keeps the id of the element concerned.
 */
#ifndef ELEMENTALREADYEXISTEXCEPTIONSELKO_H
#define ELEMENTALREADYEXISTEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

// The id is a field of this class and not of an IElementId base, so a handler for IElementId does
// not catch this exception.
class ElementAlreadyExistExceptionSelko : public ExceptionSelko
{
public:
    ElementAlreadyExistExceptionSelko(const QString &n_elementId, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    ElementAlreadyExistExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getElementId() const;

private:
    QString m_elementId;
};

#endif // ELEMENTALREADYEXISTEXCEPTIONSELKO_H
