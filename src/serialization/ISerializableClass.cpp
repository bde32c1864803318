/*
 * Defines the destructor that lets implementations be deleted through this interface.
 */
#include "ISerializableClass.h"

ISerializableClass::~ISerializableClass() = default;
