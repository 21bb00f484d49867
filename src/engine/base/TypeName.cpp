/*
 * Makes compiler type names readable through the C++ ABI's demangler.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string FullTypeName(std::type_index type) {
    // The demangler allocates with `malloc`, hence `free`; on failure it gives null, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // Looks no further than the first '<', so "a::B<c::D>" becomes "B<c::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
