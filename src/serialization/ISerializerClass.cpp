/*
 * Defines the destructor that lets class containers be deleted through their interface.
 */
#include "ISerializerClass.h"

ISerializerClass::~ISerializerClass() = default;
