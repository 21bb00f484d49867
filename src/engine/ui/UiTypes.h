/*
 * Declares the call that registers the interface's component types.
 */
#pragma once

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);
