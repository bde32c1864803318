/*
 * Builds, copies and renders the common part of the exceptions. Each object may point to a parent,
 * the earlier error behind it, and toString() follows these links to produce one block per
 * exception. Subclasses call it with false, append their own lines and then add the separator
 * themselves.
 */
#include "ExceptionSelko.h"

#include <QMetaType>

const QString ExceptionSelko::EXCEPTION_END_LINE
    = QString(38, QLatin1Char('-')) + QLatin1Char('\n');

namespace {
const int DEFAULT_EXCEPTION_ID = 500;
}

// Leaves the texts empty and the parent null; the rendered block still has all four labels.
ExceptionSelko::ExceptionSelko()
    : m_exceptionId(DEFAULT_EXCEPTION_ID)
{
}

ExceptionSelko::ExceptionSelko(int n_exceptionId, const QString &n_description,
    const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : m_exceptionId(n_exceptionId)
    , m_parentException(n_parentException)
    , m_description(n_description)
    , m_className(n_className)
    , m_methodName(n_methodName)
{
}

ExceptionSelko::~ExceptionSelko() = default;

void ExceptionSelko::raise() const
{
    throw *this;
}

ExceptionSelko *ExceptionSelko::clone() const
{
    // The copy shares the parent through the shared pointer instead of cloning the whole chain.
    return new ExceptionSelko(*this);
}

QString ExceptionSelko::toString(bool n_addEndLine) const
{
    QString text;
    // The virtual call renders the parent with its own extra lines, and true closes its block. If
    // A was caused by B and B by C, the order is C, B, A. The chain must not loop, or the
    // recursion would not end.
    if (m_parentException)
        text += m_parentException->toString(true);
    text += line("Exception Id: ", QString::number(m_exceptionId));
    text += line("Class name: ", m_className);
    text += line("Method name: ", m_methodName);
    text += line("Description: ", m_description);
    text += endLineIf(n_addEndLine);
    return text;
}

int ExceptionSelko::getExceptionId() const
{
    return m_exceptionId;
}

QSharedPointer<ExceptionSelko> ExceptionSelko::getParentException() const
{
    return m_parentException;
}

QString ExceptionSelko::getDescription() const
{
    return m_description;
}

QString ExceptionSelko::getClassName() const
{
    return m_className;
}

QString ExceptionSelko::getMethodName() const
{
    return m_methodName;
}

QString ExceptionSelko::line(const char *n_label, const QString &n_value)
{
    return QLatin1String(n_label) + n_value + QLatin1Char('\n');
}

QString ExceptionSelko::endLineIf(bool n_addEndLine)
{
    return n_addEndLine ? EXCEPTION_END_LINE : QString();
}

QString ExceptionSelko::valueTypeName(int n_type)
{
    return QString::fromLatin1(QMetaType::typeName(n_type));
}
