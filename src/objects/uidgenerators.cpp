/*
 * Makes random UUID texts, cutting off the brace QUuid::toString() puts at each end.
 */
#include "uidgenerators.h"

#include <QUuid>

namespace uidgenerators {

QString genUid()
{
    QString text = QUuid::createUuid().toString();
    text.remove(0, 1);
    text.chop(1);
    return text;
}

} // namespace uidgenerators
