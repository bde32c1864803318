/*
 * Turns a script failure into an exception that keeps the script, the message, the line and the
 * backtrace. The relation id is not a field here: it goes to the IElementId base with the relation
 * object type, and getRelationId() reads it back from there. toString() puts the script details
 * below the common lines, after the blocks of any parent exceptions.
 */
#include "CalculationExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 502;
const char DEFAULT_DESCRIPTION[] = "Can't execute script equations";
}

CalculationExceptionSelko::CalculationExceptionSelko(const QString &n_relationId,
    const QString &n_script, const QString &n_scriptExceptionMessage, int n_scriptExceptionLine,
    const QStringList &n_scriptExceptionBacktrace, const QString &n_className,
    const QString &n_methodName, QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , IElementId(n_relationId, OBJECT_RELATION)
    , m_script(n_script)
    , m_scriptExceptionMessage(n_scriptExceptionMessage)
    , m_scriptExceptionLine(n_scriptExceptionLine)
    , m_scriptExceptionBacktrace(n_scriptExceptionBacktrace)
{
}

void CalculationExceptionSelko::raise() const
{
    throw *this;
}

CalculationExceptionSelko *CalculationExceptionSelko::clone() const
{
    return new CalculationExceptionSelko(*this);
}

QString CalculationExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // The script is inserted whole, so a script of several lines spreads over as many lines of the
    // block.
    text += line("Script: ", m_script);
    text += line("Script Exception Messege: ", m_scriptExceptionMessage);
    // The number is printed as the thrower gave it, with no shift between counting from zero and
    // from one.
    text += line("Script Exception Line: ", QString::number(m_scriptExceptionLine));
    text += endLineIf(n_addEndLine);
    return text;
}

QString CalculationExceptionSelko::getRelationId() const
{
    return getElementId();
}

QString CalculationExceptionSelko::getScriptExceptionMessage() const
{
    return m_scriptExceptionMessage;
}

int CalculationExceptionSelko::getScriptExceptionLine() const
{
    return m_scriptExceptionLine;
}

QStringList CalculationExceptionSelko::getScriptExceptionBacktrace() const
{
    return m_scriptExceptionBacktrace;
}
