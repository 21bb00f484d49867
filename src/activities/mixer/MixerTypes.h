/*
 * Declares the single entry point that registers the mixer's types.
 */
#pragma once

class TypeRegistry;

void RegisterMixerTypes(TypeRegistry& types);
