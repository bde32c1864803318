/*
 * Starts the base with default values and constraints both enabled.
 */
#include "RealTimeAlgorithm.h"

RealTimeAlgorithm::RealTimeAlgorithm()
    : BaseAlgorithm()
{
}
