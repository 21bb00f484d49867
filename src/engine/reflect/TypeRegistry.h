#pragma once

#include <map>

#include "engine/base/Global.h"
#include "engine/reflect/TypeBuilder.h"

/// The types that data may name.
class TypeRegistry : public Global<TypeRegistry> {
public:
    /// Registers each type under its name without namespaces.
    template <class... T>
    void Add() {
        (Add(TypeOf<T>().Name(), TypeOf<T>()), ...);
    }

    /// For a type whose plain name another has taken.
    void Add(const std::string& name, const TypeInfo& type);

    /// Throws `DataError` for an unknown name.
    const TypeInfo& Find(std::string_view name) const;

    const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return types; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types;
};
