#ifndef MESSAGETYPE_H
#define MESSAGETYPE_H

#include <QtGlobal>

// The kind of a row of the error list.
enum MessageType : qint32 { MESSAGE_ERROR = 1, MESSAGE_WARNING = 2, MESSAGE_INFORMATION = 3 };

#endif // MESSAGETYPE_H
