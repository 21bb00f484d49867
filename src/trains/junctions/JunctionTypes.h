/*
 * Declares the one call that registers the junction component types.
 */
#pragma once

class TypeRegistry;

void RegisterJunctionTypes(TypeRegistry& types);
