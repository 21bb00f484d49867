/*
 * Reports a dead reference by the name of its target's type.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

void NullReference::Throw(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    // A pointer's name ends in a star, which is cut off here.
    name.pop_back();
    throw NullReference("Missing or destroyed " + name);
}
