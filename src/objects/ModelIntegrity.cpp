/*
 * Gathers the messages of integrity checks in the order they arrive and keeps an error flag beside
 * them, so asking for errors needs no search.
 */
#include "ModelIntegrity.h"

void ModelIntegrity::addIntegrityMsg(const IntegrityMsg &n_msg)
{
    m_msgs.append(n_msg);
    if (n_msg.getMsgType() == IntegrityMsg::MSG_TYPE_ERROR)
        m_anyErrors = true;
}

void ModelIntegrity::addAllFromModelInegrity(const ModelIntegrity &n_other)
{
    m_msgs.append(n_other.m_msgs);
    if (n_other.m_anyErrors)
        m_anyErrors = true;
}

QList<IntegrityMsg> ModelIntegrity::getIntegrityMsgs() const
{
    return m_msgs;
}

bool ModelIntegrity::areAnyErrors() const
{
    return m_anyErrors;
}
