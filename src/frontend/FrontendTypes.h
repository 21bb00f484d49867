/*
 * Declares the one call that registers the frontend's component types.
 */
#pragma once

class TypeRegistry;

void RegisterFrontendTypes(TypeRegistry& types);
