/*
 * Builds the error for an edge between two objects whose types cannot be joined, keeping the ids
 * of both ends.
 */
#include "NotSupportedEdgeType.h"

namespace {
const int EXCEPTION_ID = 514;
const char DEFAULT_DESCRIPTION[] = "Edge between this type of object doesn't support";
}

NotSupportedEdgeType::NotSupportedEdgeType(const QString &n_firstObjectId,
    const QString &n_secondObjectId, const QString &n_className, const QString &n_methodName,
    QSharedPointer<ExceptionSelko> n_parentException)
    : ExceptionSelko(EXCEPTION_ID, QString::fromLatin1(DEFAULT_DESCRIPTION), n_className,
        n_methodName, n_parentException)
    , m_firstObjectId(n_firstObjectId)
    , m_secondObjectId(n_secondObjectId)
{
}

void NotSupportedEdgeType::raise() const
{
    throw *this;
}

NotSupportedEdgeType *NotSupportedEdgeType::clone() const
{
    return new NotSupportedEdgeType(*this);
}

QString NotSupportedEdgeType::toString(bool n_addEndLine) const
{
    QString text = ExceptionSelko::toString(false);
    // Ends are numbered in constructor order, so ids a and b appear as object 1 and object 2. The
    // types themselves are not part of the text.
    text += line("Object 1 id: ", m_firstObjectId);
    text += line("Object 2 id: ", m_secondObjectId);
    text += endLineIf(n_addEndLine);
    return text;
}
