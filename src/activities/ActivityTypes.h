/*
 * Declares two registration functions; they take the registry by reference, so a forward
 * declaration is enough.
 */
#pragma once

class TypeRegistry;

void RegisterCrystalTypes(TypeRegistry& types);
void RegisterMixerTypes(TypeRegistry& types);
