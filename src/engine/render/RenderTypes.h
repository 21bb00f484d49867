/*
 * Declares the call that enters the rendering types in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);
