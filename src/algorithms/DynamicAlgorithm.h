#ifndef DYNAMICALGORITHM_H
#define DYNAMICALGORITHM_H

#include "BaseAlgorithm.h"

// Kind reserved for an algorithm that follows changing values; nothing
// implements it yet, so it stays abstract.
class DynamicAlgorithm : public BaseAlgorithm
{
public:
    DynamicAlgorithm();
};

#endif // DYNAMICALGORITHM_H
