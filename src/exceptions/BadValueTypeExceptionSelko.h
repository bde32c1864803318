/*
 * Declares an exception that holds a QVariant::Type.
 */
#ifndef BADVALUETYPEEXCEPTIONSELKO_H
#define BADVALUETYPEEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

#include <QVariant>

// Derives directly from ExceptionSelko, so a handler for BadValueExceptionSelko does not catch it,
// and there is no value to ask for.
class BadValueTypeExceptionSelko : public ExceptionSelko
{
public:
    BadValueTypeExceptionSelko(QVariant::Type n_valueType, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadValueTypeExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QVariant::Type getValueType() const;

private:
    QVariant::Type m_valueType;
};

#endif // BADVALUETYPEEXCEPTIONSELKO_H
