/*
 * Supplies the default ReadContext, which refuses every path, and the readable name of a value
 * type.
 */
#include "engine/reflect/Codec.h"

#include "engine/base/TypeName.h"

const ReadContext& ReadContext::None() {
    // One shared instance is enough, since the context holds no state.
    static const ReadContext none;
    return none;
}

Ref<Object> ReadContext::Find(std::string_view path, TypeTest) const {
    throw DataError("'{}' cannot be reached from outside a scene", path);
}

std::string ValueType::Name() const { return kind == ValueKind::Text ? "string" : ShortTypeName(id); }
