/*
 * Builds the scene tree of a landscape and writes its ground models. For each piece of the extent,
 * `GroundObject` stores one model to show and one to collide with, while `SceneryObject` collects
 * the placements that stand on that piece into batches. `InstancesObject` turns each batch into
 * one instanced renderer. Positions are written relative to the piece's origin.
 */
#include "bake/landscape/LandscapeObject.h"

#include <algorithm>
#include <map>

#include "bake/landscape/ground/GroundModels.h"
#include "bake/models/mesh/GlbWriter.h"

namespace Bake::Landscape {

namespace {

/// Returns the name by which a component refers to it.
Yaml WriteModel(Job& job, const std::string& name, const Model& model) {
    // With a job named "meadow" and the name "ground0", the file is "models/meadow/ground0.glb"
    // and the component refers to "meadow/ground0".
    const std::string fullName = job.Name() + "/" + name;
    job.Write("models/" + fullName + ".glb", WriteGlb(model));
    return Yaml::Quoted(fullName);
}

SceneNode GroundObject(Job& job, size_t piece, const Model& visible, const Model& solid) {
    const Yaml renderer = Yaml::Map({{"model", WriteModel(job, fmt::format("ground{}", piece), visible)}});
    const Yaml collider = Yaml::Map({{"mesh", WriteModel(job, fmt::format("solid{}", piece), solid)}});
    SceneNode ground{.name = "Ground",
                     .properties = Yaml::Map({{"layer", Yaml::Quoted("Ground")}}),
                     .components = Yaml::Map({{"ModelRenderer", renderer}, {"MeshCollider", collider}})};
    // Each named part of the visible model gets an empty child object of the same name; unnamed
    // parts get none.
    for (const ModelPart& part : visible.parts) {
        if (!part.name.empty()) ground.children.push_back({.name = part.name});
    }
    return ground;
}

/// The placements share their model and `isDetail`.
SceneNode InstancesObject(std::vector<Placement> placements, Vec3 origin) {
    // Instances are ordered along x. The sort is stable, so placements with equal x keep their
    // order and the same input gives the same list.
    std::ranges::stable_sort(placements, {}, [](const Placement& placement) { return placement.position.x; });
    std::vector<Yaml> numbers;
    for (const Placement& placement : placements) {
        const Vec3 at = placement.position - origin;
        // Each instance is six numbers in this fixed order in one flat list, so whatever reads the
        // list must take them in steps of six. An x of 12.3456 on a piece with its origin at 10 is
        // written as 2.346.
        for (const float number : {at.x, at.y, at.z, placement.turn, placement.pitch, placement.scale}) {
            numbers.push_back(Yaml::Plain(fmt::format("{:.3f}", number)));
        }
    }
    // A batch must not be empty; `SceneryObject` creates one only when it has a placement to put
    // in.
    const Placement& first = placements.front();
    const Yaml renderer = Yaml::Map({{"model", Yaml::Quoted(first.model)},
                                     {"detail", Yaml::Plain(first.isDetail ? "true" : "false")},
                                     {"instances", Yaml::List(std::move(numbers))}});
    return {.name = std::filesystem::path(first.model).filename(),
            .components = Yaml::Map({{"InstancedRenderer", renderer}})};
}

SceneNode SceneryObject(const Extent& extent, size_t piece, const std::vector<Placement>& placements) {
    // The key holds both things that `InstancesObject` takes from the first placement alone. A
    // model used as detail and also as ordinary scenery thus gives two batches. The map's sorted
    // keys fix the order of the children.
    std::map<std::pair<std::string, bool>, std::vector<Placement>> batches;
    for (const Placement& placement : placements) {
        if (PieceAt(extent, placement.position.x) != piece) continue;
        batches[{placement.model, placement.isDetail}].push_back(placement);
    }
    SceneNode scenery{.name = "Scenery"};
    for (const auto& batch : batches)
        scenery.children.push_back(InstancesObject(batch.second, PieceOrigin(extent, piece)));
    return scenery;
}

}  // namespace

SceneNode WriteLandscapeObject(Job& job, const Extent& extent, GroundLattice& lattice,
                               const std::vector<Placement>& placements) {
    const std::vector<Model> visible = MakeVisibleGround(extent, lattice);
    const std::vector<Model> solid = MakeSolidGround(extent, lattice);
    std::vector<SceneNode> pieces;
    // `visible` and `solid` are matched by index, so `solid` must have a model for each visible
    // piece.
    for (size_t piece = 0; piece < visible.size(); ++piece) {
        pieces.push_back({.name = fmt::format("Segment{}", piece),
                          .properties = Yaml::Map({{"position", ToYaml(PieceOrigin(extent, piece))}}),
                          .children = {GroundObject(job, piece, visible[piece], solid[piece]),
                                       SceneryObject(extent, piece, placements)}});
    }
    // A loop keeps a Segment object with a position for each piece. Otherwise the first piece's
    // Ground and Scenery are put directly under Landscape, without a Segment or its position.
    // There must be at least one piece then.
    return {.name = "Landscape", .children = std::move(extent.isLoop ? pieces : pieces.front().children)};
}

}  // namespace Bake::Landscape
