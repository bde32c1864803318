/*
 * Defines the destructor that lets storages be deleted through this interface.
 */
#include "ISerializebleRelationsStorage.h"

ISerializebleRelationsStorage::~ISerializebleRelationsStorage() = default;
