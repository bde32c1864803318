/*
 * Defines the destructor that lets relations containers be deleted through their interface.
 */
#include "ISerializerRelationsStorage.h"

ISerializerRelationsStorage::~ISerializerRelationsStorage() = default;
