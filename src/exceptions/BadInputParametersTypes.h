/*
 * Declares an exception that keeps two string lists, types and ids, for the handler to read back.
 */
#ifndef BADINPUTPARAMETERSTYPES_H
#define BADINPUTPARAMETERSTYPES_H

#include "ExceptionSelko.h"

#include <QStringList>

class BadInputParametersTypes : public ExceptionSelko
{
public:
    // Both lists have the same C++ type, so swapping them still compiles: types come first here,
    // although the text shows the ids first.
    BadInputParametersTypes(const QStringList &n_inputParametersTypes,
        const QStringList &n_inputParametersIds, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    BadInputParametersTypes *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QStringList getInputParametersTypes() const;
    QStringList getInputParametersIds() const;

private:
    QStringList m_inputParametersTypes;
    QStringList m_inputParametersIds;
};

#endif // BADINPUTPARAMETERSTYPES_H
