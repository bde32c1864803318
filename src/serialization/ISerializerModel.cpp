/*
 * Defines the destructor that lets model containers be deleted through their interface.
 */
#include "ISerializerModel.h"

ISerializerModel::~ISerializerModel() = default;
