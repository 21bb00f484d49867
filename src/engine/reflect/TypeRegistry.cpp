/*
 * Ties the names that data may use to their type tables.
 */
#include "engine/reflect/TypeRegistry.h"

void TypeRegistry::Add(const std::string& name, const TypeInfo& type) {
    // `emplace` keeps an existing entry, so adding the same table twice under one name passes and
    // only a different table throws.
    if (types.emplace(name, &type).first->second != &type) throw std::logic_error("Two types are named " + name);
}

const TypeInfo& TypeRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    if (found == types.end()) throw DataError("unknown type '{}'", name);
    return *found->second;
}
