#pragma once

#include <string>
#include <vector>

#include "bake/frame/Yaml.h"

namespace Bake {

/// An object of a scene or template, with all that it takes from templates and models merged in.
struct SceneNode {
    /// Null when it has none of that name.
    SceneNode* FindChild(std::string_view childName);

    std::string name;
    /// Every other key as it was last written: position, model, onGround and so on.
    Yaml properties = Yaml::Map({});
    /// From type names to maps of fields.
    Yaml components = Yaml::Map({});
    std::vector<SceneNode> children;
    /// Set while the object has only been named in a path, to that path: a model's part has yet to bear it out.
    Yaml assumedBy;
};

struct SceneTree {
    Yaml presets;
    Yaml landscape;  ///< For the baker alone.
    SceneNode root;  ///< Its children are the scene's objects.
};

/// What the engine loads. Keys that only the baker understands are left out.
std::string ToJson(const SceneTree& scene);
std::string ToJson(const SceneNode& object);

/// A list of three numbers, rounded to five decimals.
Yaml ToYaml(Vec3 vector);

}  // namespace Bake
