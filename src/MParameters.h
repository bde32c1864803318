#ifndef MPARAMETERS_H
#define MPARAMETERS_H

#include "MParameter.h"

#include <QMap>
#include <QSharedPointer>

// The parameters bound to the runner, by parameter id.
class MParameters : public QMap<QString, QSharedPointer<MParameter>>
{
public:
    MParameters &bind(const QSharedPointer<MParameter> &n_parameter)
    {
        insert(n_parameter->id, n_parameter);
        return *this;
    }
};

#endif // MPARAMETERS_H
