/*
 * Declares the failed lookup error, which adds the sought id to the base.
 */
#ifndef NOELEMENTEXCEPTIONSELKO_H
#define NOELEMENTEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

class NoElementExceptionSelko : public ExceptionSelko
{
public:
    // The id comes before the class and method names; all three are strings, so the compiler will
    // not catch a wrong order.
    NoElementExceptionSelko(const QString &n_desiredId, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    NoElementExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getDesiredId() const;

private:
    QString m_desiredId;
};

#endif // NOELEMENTEXCEPTIONSELKO_H
