#ifndef BADVALUEEXCEPTIONSELKO_H
#define BADVALUEEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

#include <QVariant>

// A value that cannot be used; the thrower says why in the description.
class BadValueExceptionSelko : public ExceptionSelko
{
public:
    BadValueExceptionSelko(const QVariant &n_value, const QString &n_description,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());
    // For the subclasses, which carry codes of their own.
    BadValueExceptionSelko(int n_exceptionId, const QVariant &n_value, const QString &n_description,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadValueExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QVariant getValue() const;

private:
    QVariant m_value;
};

#endif // BADVALUEEXCEPTIONSELKO_H
