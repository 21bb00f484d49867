/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);
