/*
 * Adds the audio types to the registry, where DataAsset finds a record's type by name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaylistController.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterAudioTypes(TypeRegistry& types) { types.Add<AudioMixer, AudioSource, PlaylistController>(); }
