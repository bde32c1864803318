#ifndef MODELINTEGRITY_H
#define MODELINTEGRITY_H

#include "IntegrityMsg.h"

#include <QList>

// Report of an integrity check. It only grows: once an error is in, the flag stays set.
class ModelIntegrity
{
public:
    ModelIntegrity() = default;

    void addIntegrityMsg(const IntegrityMsg &n_msg);
    void addAllFromModelInegrity(const ModelIntegrity &n_other);

    QList<IntegrityMsg> getIntegrityMsgs() const;
    bool areAnyErrors() const;

private:
    QList<IntegrityMsg> m_msgs;
    bool m_anyErrors = false;
};

#endif // MODELINTEGRITY_H
