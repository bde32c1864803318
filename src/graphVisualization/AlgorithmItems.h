#ifndef ALGORITHMITEMS_H
#define ALGORITHMITEMS_H

#include <QVector>

class BaseNode;

// The nodes of one placed rule that are to be joined by edges.
struct AlgorithmItems
{
    QVector<BaseNode *> inputs;
    BaseNode *rule = nullptr;
    QVector<BaseNode *> outputs;
};

#endif // ALGORITHMITEMS_H
