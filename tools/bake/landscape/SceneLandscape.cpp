/*
 * Turns the rail, height and landscape entries of a scene tree into finished nodes, changing the
 * tree in place. Rails are laid first and need no landscape. The plan is then read with them,
 * objects are stood on its terrain, and shadow casters are gathered at the poses that this gave
 * them. The costly bake runs as a cached step, whose text is parsed, resolved and hung under the
 * root. On the way, `key` gathers the rails and objects that the step takes from outside.
 */
#include "bake/landscape/SceneLandscape.h"

#include <set>

#include <fmt/ranges.h>
#include <glm/gtc/type_ptr.hpp>

#include "bake/frame/Json.h"
#include "bake/landscape/GroundShadows.h"
#include "bake/landscape/LandscapeObject.h"

namespace Bake::Landscape {

namespace {

/// A hand-placed object that casts a shadow.
struct StillObject {
    std::string model;
    Mat4 pose;
};

Mat4 LocalPose(const SceneNode& node) {
    const Yaml& keys = node.properties;
    return ComposeMatrix(keys["position"].Or(Vec3{}), FromEuler(keys["rotation"].Or(Vec3{})),
                         keys["scale"].Or(Vec3(1)));
}

/// Parents first, each with its parent's pose in the world. `visit` may move the object that it is given.
void ForEachObject(SceneNode& node, const Mat4& parent, const std::function<void(SceneNode&, const Mat4&)>& visit) {
    // The pose is worked out only after the visit, so children see where `visit` has moved their
    // parent, and any that it adds are visited in turn. It must not add siblings, as that could
    // move the list being walked.
    visit(node, parent);
    const Mat4 pose = parent * LocalPose(node);
    for (SceneNode& child : node.children) ForEachObject(child, pose, visit);
}

void AddRailNodes(SceneNode& segment, const RailLine& line) {
    if (!segment.FindChild("Nodes")) segment.children.push_back({.name = "Nodes"});
    std::vector<SceneNode>& nodes = segment.FindChild("Nodes")->children;
    if (!nodes.empty()) segment.properties["rails"].Fail("the segment has nodes of its own already");
    for (const BezierKnot& knot : line.curve.Knots()) {
        const Yaml pose =
            Yaml::Map({{"position", ToYaml(knot.position)}, {"rotation", ToYaml(ToEuler(knot.rotation))}});
        nodes.push_back({.name = fmt::format("Node{}", nodes.size()), .properties = pose});
    }
}

/// Adds what the lines were made from to `key`.
std::vector<RailLine> LayRails(SceneTree& scene, std::string& key) {
    std::vector<RailLine> lines;
    ForEachObject(scene.root, {}, [&](SceneNode& node, const Mat4& parent) {
        const Yaml rails = node.properties["rails"];
        if (!rails) return;
        // The game builds the rails' mesh in world space.
        if (parent * LocalPose(node) != Mat4{}) rails.Fail("an object with rails must stay at the world's origin");
        AddRailNodes(node, lines.emplace_back(RailLine::Read(rails)));
        // The cached step uses the lines made from this, so a change to the rails has to change
        // the key.
        key += ToJson(rails);
    });
    return lines;
}

void StandOnGround(SceneTree& scene, const Terrain& terrain) {
    ForEachObject(scene.root, {}, [&](SceneNode& node, const Mat4& parent) {
        if (!node.properties["onGround"].Or(false)) return;
        const Vec3 written = node.properties["position"].Or(Vec3{});
        const Vec2 point = OnMap(TransformPoint(parent, written));
        // The written height counts from the ground, and the parent's own height drops out. With
        // the ground at 1.5 and 0.2 written, the object stands at 1.7 in the world; under a parent
        // that is only raised by 1, 0.7 is stored.
        const Vec3 standing = AtHeight(point, terrain.HeightAt(point) + written.y);
        node.properties = node.properties.With("position", ToYaml(TransformPoint(InverseAffine(parent), standing)));
    });
}

/// Adds what it finds to `key`.
std::vector<StillObject> FindStillObjects(SceneTree& scene, std::string& key) {
    std::vector<StillObject> objects;
    std::set<const SceneNode*> hidden;  // Parents are visited before their children.
    ForEachObject(scene.root, {}, [&](SceneNode& node, const Mat4& parent) {
        if (hidden.contains(&node) || !node.properties["active"].Or(true)) {
            // The walk still goes on below an inactive object, so each hidden node hands the mark
            // on to its children. The addresses hold because this walk adds no nodes.
            for (const SceneNode& child : node.children) hidden.insert(&child);
            return;
        }
        if (!node.properties["castsShadow"].Or(false)) return;
        if (!node.properties["model"])
            node.properties["castsShadow"].Fail("only an object with a model casts a shadow");
        const StillObject& object =
            objects.emplace_back(StillObject{node.properties["model"].As<std::string>(), parent * LocalPose(node)});
        key += fmt::format("{}{}", object.model, std::span(glm::value_ptr(object.pose), 16));
    });
    return objects;
}

// The shadows come after the scattering, which yields their casters. The lattice's sampler refers
// to `terrain` and `shadows` and runs on several threads, so both must outlive the lattice and
// bear being read by many at once.
std::string BakeGroundAndScenery(Job& job, const LandscapePlan& plan, const std::vector<StillObject>& objects) {
    const Terrain terrain(plan);
    ModelShapes shapes(job);
    std::vector<Fixture> fixtures;
    for (const StillObject& object : objects) fixtures.push_back({&shapes.Get(object.model), object.pose});
    const Scenery scenery = ScatterScenery(plan, terrain, shapes, fixtures);
    const GroundShadows shadows(plan, scenery.shadowCasters);
    GroundLattice lattice(plan.extent, [&](Vec2 point) {
        GroundSample sample = terrain.SampleAt(point);
        shadows.Darken(sample);
        return sample;
    });
    return ToJson(WriteLandscapeObject(job, plan.extent, lattice, scenery.placements));
}

}  // namespace

void AddToScene(Job& job, SceneResolver& resolver, SceneTree& scene) {
    std::string key = job.Path();
    const std::vector<RailLine> rails = LayRails(scene, key);
    if (!scene.landscape) return;

    const LandscapePlan plan = LandscapePlan::Read(job, scene.landscape, rails);
    // This has to come before the shadow casters are gathered, or the key and the bake would hold
    // the poses from before the objects were stood on the ground.
    StandOnGround(scene, Terrain(plan));
    const std::vector<StillObject> objects = FindStillObjects(scene, key);
    // The step reads the plan again, so that it depends on the styles and colours by itself.
    const std::string object = job.Cached(key + ToJson(scene.landscape), [&](Job& step) {
        return BakeGroundAndScenery(step, LandscapePlan::Read(step, scene.landscape, rails), objects);
    });
    scene.root.children.push_back(resolver.ResolveObject(Yaml::Parse(object, job.Path())));
}

}  // namespace Bake::Landscape
