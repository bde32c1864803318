/*
 * Carries a kind, an identifier and a text from construction to the reader; there are no setters,
 * and the getters return copies.
 */
#include "MessageItem.h"

MessageItem::MessageItem(
    MessageType n_messageType, const QString &n_uid, const QString &n_information)
    : m_messageType(n_messageType)
    , m_uid(n_uid)
    , m_information(n_information)
{
}

MessageType MessageItem::getMessageType() const
{
    return m_messageType;
}

QString MessageItem::getUid() const
{
    return m_uid;
}

QString MessageItem::getInformation() const
{
    return m_information;
}
