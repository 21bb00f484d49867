/*
 * Declares the call that puts the scene's types into a type registry.
 */
#pragma once

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& types);
