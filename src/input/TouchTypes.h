/*
 * Declares the function that registers the touch types with a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTouchTypes(TypeRegistry& types);
