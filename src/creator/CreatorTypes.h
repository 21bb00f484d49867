/*
 * Declares the call that registers the creator's types with a registry.
 */
#pragma once

class TypeRegistry;

void RegisterCreatorTypes(TypeRegistry& types);
