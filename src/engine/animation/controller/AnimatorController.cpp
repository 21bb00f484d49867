/*
 * Reads a state machine from JSON into layers of states and a list of starting values. Load and
 * FromData both end in Read, which calls itself for included files and collects everything into
 * the same controller. Its order matters: a file's own states come first, then its named layers,
 * then those of its includes.
 */
#include "engine/animation/controller/AnimatorController.h"

#include "engine/animation/controller/Parsing.h"
#include "engine/assets/ContentFiles.h"

using Detail::Within;

namespace {

constexpr int DeepestInclude = 8;

Value ReadAnimatorFile(const std::string& name) { return ContentFiles::Get().ReadJson("animation/" + name + ".json"); }

}  // namespace

AssetRef<AnimatorController> AnimatorController::Load(const std::string& name) {
    return FromData(ReadAnimatorFile(name));
}

AssetRef<AnimatorController> AnimatorController::FromData(const Value& written) {
    const auto controller = MakeAsset<AnimatorController>();
    controller->Read(written, 0);
    return controller;
}

void AnimatorController::FillDefaults(AnimatorParameters& parameters) const {
    // The first value listed for a name wins. If a file sets `speed` to 2 and includes one that
    // sets it to 1, the 2 is stored and the 1 is skipped.
    for (const auto& [id, value] : defaults) {
        if (!parameters.Has(id)) parameters.Set(id, value);
    }
}

void AnimatorController::Read(const Value& written, int includeDepth) {
    // The outermost file has depth 0, so eight nested includes are allowed and a ninth throws.
    // This is what ends a circle of includes.
    if (includeDepth > DeepestInclude) throw DataError("includes itself");
    written.AllowKeys({"parameters", "states", "layers", "include"});
    for (const auto& [name, value] : written["parameters"].AsMap()) {
        defaults.emplace_back(name, value.IsBool() ? float(value.AsBool()) : value.AsFloat());
    }
    if (written.Find("states")) ReadLayer(written["states"]);
    for (const auto& [name, states] : written["layers"].AsMap()) Within(name, [&] { ReadLayer(states); });
    for (const Value& name : written["include"].AsList()) {
        Within(name.AsText(), [&] { Read(ReadAnimatorFile(name.AsText()), includeDepth + 1); });
    }
}

void AnimatorController::ReadLayer(const Value& states) {
    // Keeps the promise that a layer has at least one state.
    if (states.AsMap().empty()) throw DataError("a layer needs a state");
    Layer& layer = layers.emplace_back();
    // Each state gets the whole map, so it can refer to states written after it. States are added
    // in map order, which makes an index in the map also the index in the layer.
    for (const auto& [name, state] : states.AsMap())
        Within(name, [&] { layer.emplace_back(name, state, states.AsMap()); });
}
