#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/scenes/SceneTree.h"

namespace Bake {

/// Where `from` and `model` look things up, by name.
struct SceneLibrary {
    std::function<Yaml(const std::string&)> findTemplate;                     ///< A missing node if there is none.
    std::function<std::optional<std::string>(const std::string&)> findModel;  ///< A .glb file's bytes.
};

/// Turns objects as they are written into objects as they will be.
class SceneResolver {
public:
    explicit SceneResolver(SceneLibrary library) : library(std::move(library)) {}

    SceneTree ResolveScene(const Yaml& scene);
    SceneNode ResolveObject(const Yaml& object);

private:
    SceneNode Instantiate(const Yaml& from);
    void Apply(const Yaml& object, SceneNode& node);
    void ApplyChildren(const Yaml& children, SceneNode& parent);
    /// Comes last, so that a derived template can change the model under the children that it inherits.
    void ExpandModels(SceneNode& node);

    SceneLibrary library;
    std::vector<std::string> openTemplates;  ///< Outermost first.
};

}  // namespace Bake
