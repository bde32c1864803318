/*
 * Declares an error about one parameter whose two values have different types; it keeps the types,
 * not the values themselves.
 */
#ifndef VALUESTYPESMISMATCHEXCEPTIONSELKO_H
#define VALUESTYPESMISMATCHEXCEPTIONSELKO_H

#include "ExceptionSelko.h"

#include <QVariant>

class ValuesTypesMismatchExceptionSelko : public ExceptionSelko
{
public:
    // The constructor does not check that the two types differ; the caller has to establish that
    // first.
    ValuesTypesMismatchExceptionSelko(const QString &n_parameterId,
        QVariant::Type n_externalValueType, QVariant::Type n_internalValueType,
        const QString &n_className, const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    ValuesTypesMismatchExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getParameterId() const;
    QVariant::Type getExternalValueType() const;
    QVariant::Type getInternalValueType() const;

private:
    QString m_parameterId;
    // Kept as enum values, so a handler can compare the two without parsing text.
    QVariant::Type m_externalValueType;
    QVariant::Type m_internalValueType;
};

#endif // VALUESTYPESMISMATCHEXCEPTIONSELKO_H
