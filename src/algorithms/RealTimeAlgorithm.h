#ifndef REALTIMEALGORITHM_H
#define REALTIMEALGORITHM_H

#include "BaseAlgorithm.h"

// Kind reserved for an algorithm bound to real time; nothing implements it
// yet, so it stays abstract.
class RealTimeAlgorithm : public BaseAlgorithm
{
public:
    RealTimeAlgorithm();
};

#endif // REALTIMEALGORITHM_H
