#pragma once

#include "bake/frame/Job.h"
#include "bake/scenes/SceneResolver.h"

namespace Bake::Landscape {

/// Gives each object with `rails` its nodes. If the scene has a `landscape`, stands the `onGround` objects on it,
/// writes its ground and adds the object "Landscape".
void AddToScene(Job& job, SceneResolver& resolver, SceneTree& scene);

}  // namespace Bake::Landscape
