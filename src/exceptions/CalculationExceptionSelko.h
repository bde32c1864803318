#ifndef CALCULATIONEXCEPTIONSELKO_H
#define CALCULATIONEXCEPTIONSELKO_H

#include "ExceptionSelko.h"
#include "IElementId.h"

#include <QStringList>

// An uncaught exception of a relation script. The relation id and the backtrace are kept for
// callers; the rendered text leaves them out.
class CalculationExceptionSelko : public ExceptionSelko, public IElementId
{
public:
    CalculationExceptionSelko(const QString &n_relationId, const QString &n_script,
        const QString &n_scriptExceptionMessage, int n_scriptExceptionLine,
        const QStringList &n_scriptExceptionBacktrace, const QString &n_className,
        const QString &n_methodName,
        QSharedPointer<ExceptionSelko> n_parentException = QSharedPointer<ExceptionSelko>());

    void raise() const override;
    CalculationExceptionSelko *clone() const override;
    QString toString(bool n_addEndLine) const override;

    QString getRelationId() const;
    QString getScriptExceptionMessage() const;
    int getScriptExceptionLine() const;
    QStringList getScriptExceptionBacktrace() const;

private:
    QString m_script;
    QString m_scriptExceptionMessage;
    int m_scriptExceptionLine;
    QStringList m_scriptExceptionBacktrace;
};

#endif // CALCULATIONEXCEPTIONSELKO_H
