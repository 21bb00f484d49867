/*
 * Declares the registration of the service types, for which a forward-declared registry is enough.
 */
#pragma once

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& types);
