/*
 * Declares an exception that keeps the types and ids of output parameters as two separate lists.
 */
#ifndef BADOUTPUTPARAMETERSTYPES_H
#define BADOUTPUTPARAMETERSTYPES_H

#include "ExceptionSelko.h"

#include <QStringList>

class BadOutputParametersTypes : public ExceptionSelko
{
public:
    // Position alone tells the two lists apart, types before ids. Nothing here requires them to
    // have equal lengths, so a handler that pairs them by index must check first.
    BadOutputParametersTypes(const QStringList &n_outputParametersTypes,
        const QStringList &n_outputParametersIds, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadOutputParametersTypes *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QStringList getOutputParametersTypes() const;
    QStringList getOutputParametersIds() const;

private:
    QStringList m_outputParametersTypes;
    QStringList m_outputParametersIds;
};

#endif // BADOUTPUTPARAMETERSTYPES_H
