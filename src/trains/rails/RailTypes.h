/*
 * Declares the registration of the rail types against a forward-declared registry.
 */
#pragma once

class TypeRegistry;

void RegisterRailTypes(TypeRegistry& types);
