#ifndef MESSAGEITEM_H
#define MESSAGEITEM_H

#include "MessageType.h"

#include <QString>

// One row for the error list: its kind, the element it is about (may be empty) and the
// text. Owned by its sender for the one call, like a command record.
class MessageItem
{
public:
    MessageItem(MessageType n_messageType, const QString &n_uid, const QString &n_information);

    MessageType getMessageType() const;
    QString getUid() const;
    QString getInformation() const;

private:
    MessageType m_messageType;
    QString m_uid;
    QString m_information;
};

#endif // MESSAGEITEM_H
