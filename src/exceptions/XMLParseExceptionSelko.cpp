/*
 * Carries the message, line and column of an XML parse error in the ExceptionSelko form, storing
 * all three as given and formatting them only in toString().
 */
#include "XMLParseExceptionSelko.h"

namespace {
const int EXCEPTION_ID = 537;
const char DEFAULT_DESCRIPTION[] = "Unable to read the XML document structure";
}

// The line comes before the column; both are int, so a swap would compile unnoticed.
XMLParseExceptionSelko::XMLParseExceptionSelko(const QString &n_errorMsg, int n_errorLine,
    int n_errorColumn, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_errorMsg(n_errorMsg)
    , m_errorLine(n_errorLine)
    , m_errorColumn(n_errorColumn)
{
}

void XMLParseExceptionSelko::raise() const
{
    throw *this;
}

XMLParseExceptionSelko *XMLParseExceptionSelko::clone() const
{
    // The caller owns this copy.
    return new XMLParseExceptionSelko(*this);
}

QString XMLParseExceptionSelko::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    text += line("Error Message: ", m_errorMsg + QLatin1Char(';'));
    text += line("Error Line: ", QString::number(m_errorLine) + QLatin1Char(';'));
    text += line("Error Column: ", QString::number(m_errorColumn) + QLatin1Char(';'));
    text += endLineIf(n_addEndLine);
    return text;
}

QString XMLParseExceptionSelko::getErrorMsg() const
{
    return m_errorMsg;
}

int XMLParseExceptionSelko::getErrorLine() const
{
    return m_errorLine;
}

int XMLParseExceptionSelko::getErrorColumn() const
{
    return m_errorColumn;
}
