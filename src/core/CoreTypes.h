/*
 * Declares the call that registers the core types; the forward declaration spares includers the
 * registry's header.
 */
#pragma once

class TypeRegistry;

void RegisterCoreTypes(TypeRegistry& types);
