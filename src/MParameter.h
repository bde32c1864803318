#ifndef MPARAMETER_H
#define MPARAMETER_H

#include <QString>
#include <QVariant>

// A parameter of a model bound to the runner: its id and the value given as input or read back
// as output (invalid when none).
struct MParameter
{
    QString id;
    QVariant value;
};

#endif // MPARAMETER_H
