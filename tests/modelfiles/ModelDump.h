#ifndef MODELDUMP_H
#define MODELDUMP_H

#include "SelkoModel.h"

#include <QString>

// A canonical text of everything a model file keeps (identities, free fields, types, defaults,
// links, the tree and the relations), sorted by id so that two equal models give equal texts.
class ModelDump
{
public:
    static QString describe(const SelkoModel &n_model);
    static QString describeValue(const QVariant &n_value);
};

#endif // MODELDUMP_H
