/*
 * Declares the one call that registers the world's types.
 */
#pragma once

/* Declared only, which is enough for a reference parameter. */
class TypeRegistry;

void RegisterWorldTypes(TypeRegistry& types);
