#pragma once

#include <string>
#include <typeindex>

/// As the source spells it, with namespaces.
std::string FullTypeName(std::type_index type);

/// Without namespaces or enclosing classes.
std::string ShortTypeName(std::type_index type);
