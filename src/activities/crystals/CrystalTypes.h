/*
 * Declares the single entry point that registers the crystal types.
 */
#pragma once

class TypeRegistry;

void RegisterCrystalTypes(TypeRegistry& types);
