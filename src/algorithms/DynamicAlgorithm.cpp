/*
 * Builds on the default BaseAlgorithm constructor, which turns both switches on.
 */
#include "DynamicAlgorithm.h"

DynamicAlgorithm::DynamicAlgorithm()
    : BaseAlgorithm()
{
}
