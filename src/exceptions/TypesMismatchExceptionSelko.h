/*
 * An error holding the two object types that did not fit, readable one by one through getters or
 * together in the text of toString().
 */
#ifndef TYPESMISMATCHEXCEPTIONSELKO_H
#define TYPESMISMATCHEXCEPTIONSELKO_H

#include "ExceptionSelko.h"
#include "SelkoObjectType.h"

class TypesMismatchExceptionSelko : public ExceptionSelko
{
public:
    TypesMismatchExceptionSelko(SelkoObjectType n_firstObject, SelkoObjectType n_secondObject,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    TypesMismatchExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    SelkoObjectType getFirstObject() const;
    SelkoObjectType getSecondObject() const;

private:
    // Set by the constructor; no method declared here changes either type.
    SelkoObjectType m_firstObject;
    SelkoObjectType m_secondObject;
};

#endif // TYPESMISMATCHEXCEPTIONSELKO_H
