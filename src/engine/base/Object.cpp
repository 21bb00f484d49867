/*
 * Names an object after its most derived class by default.
 */
#include "engine/base/Object.h"

#include "engine/base/TypeName.h"

std::string Object::DebugName() const { return ShortTypeName(typeid(*this)); }
