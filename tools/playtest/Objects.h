#pragma once

#include "engine/scene/SceneObject.h"

namespace Playtest {

/// By name or path, either of which may begin with an alias, or by a member that refers to it (followed by any path
/// below it). An active object comes before an inactive one.
/// Null when there is none.
Ref<SceneObject> FindObject(std::string_view path);

/// The same, throwing `PlayFailure` when there is none.
SceneObject& RequireObject(std::string_view path);

}  // namespace Playtest
