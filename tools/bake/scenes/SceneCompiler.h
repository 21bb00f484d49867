#pragma once

#include <functional>
#include <optional>
#include <string>

// From YAML text to the JSON that the engine loads, without a bake. Mistakes throw `Bake::Error`.
namespace Bake {

/// Gives the YAML of the template with that name.
using TemplateFinder = std::function<std::optional<std::string>(const std::string& name)>;
/// Gives the .glb file of the model with that name.
using ModelFinder = std::function<std::optional<std::string>(const std::string& name)>;

/// Always `{"presets": {...}, "objects": [...]}`.
std::string CompileScene(const std::string& yaml, const TemplateFinder& find = {}, const ModelFinder& findModel = {});
std::string CompileTemplate(const std::string& yaml, const TemplateFinder& find = {},
                            const ModelFinder& findModel = {});
std::string CompileData(const std::string& yaml);

}  // namespace Bake
