/*
 * Builds a message from a type, a code and the objects it concerns, to which further objects and
 * keyed texts can be added later.
 */
#include "IntegrityMsg.h"

IntegrityMsg::IntegrityMsg(IntegrityMsg::MsgType n_msgType, int n_msgCode,
    QList<QSharedPointer<const BaseSelkoObj>> n_msgReasons)
    : m_msgType(n_msgType)
    , m_msgCode(n_msgCode)
    , m_msgReasons(n_msgReasons)
{
}

IntegrityMsg::MsgType IntegrityMsg::getMsgType() const
{
    return m_msgType;
}

int IntegrityMsg::getMsgCode() const
{
    return m_msgCode;
}

QList<QSharedPointer<const BaseSelkoObj>> IntegrityMsg::getMsgReasons() const
{
    return m_msgReasons;
}

void IntegrityMsg::addErrorReason(QSharedPointer<const BaseSelkoObj> n_reason)
{
    m_msgReasons.append(n_reason);
}

void IntegrityMsg::addAdditionalErrorReason(const QString &n_key, const QString &n_text)
{
    // A second text under the same key replaces the first.
    m_additionalReasons.insert(n_key, n_text);
}
