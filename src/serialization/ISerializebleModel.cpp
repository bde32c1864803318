/*
 * Defines the destructor that lets models be deleted through this interface.
 */
#include "ISerializebleModel.h"

ISerializebleModel::~ISerializebleModel() = default;
