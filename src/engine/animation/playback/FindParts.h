#pragma once

#include <string_view>
#include <vector>

class SceneObject;

/// The objects at or below `root` that a list such as "self, Body/Head, Wheel*" names. A plain name or path means the
/// nearest match and throws `DataError` when there is none; one that ends in a star means every match.
std::vector<SceneObject*> FindParts(SceneObject& root, std::string_view names);
