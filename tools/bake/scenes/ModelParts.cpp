/*
 * Reads the JSON part of a binary glTF file and turns its node tree into SceneNodes, leaving the
 * geometry alone. AddParts walks down from the scene's root nodes, and Pose::Then gathers the
 * poses of unnamed nodes until a named one takes them over. Whatever goes wrong on the way, from a
 * bad header to a missing key, surfaces as one Error at the place that uses the model.
 */
#include "bake/scenes/ModelParts.h"

#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"

namespace Bake {
namespace {

using Json = nlohmann::json;

struct Pose {
    // Expresses `local`, given relative to this pose, in the space of this pose's parent. With the
    // position (1, 0, 0) and a scale of 2, a local position of (0, 3, 0) becomes (1, 6, 0).
    Pose Then(const Pose& local) const {
        return {position + rotation * (scale * local.position), rotation * local.rotation, scale * local.scale};
    }

    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1};
};

Json ReadDocument(std::string_view glb) {
    // A 12-byte header comes first, then the first chunk's length and type in 4 bytes each, then
    // its JSON text.
    constexpr size_t LengthOffset = 12;
    constexpr size_t TextOffset = 20;
    if (glb.size() < TextOffset || !glb.starts_with("glTF")) throw std::runtime_error("it is no .glb file");
    uint32_t length = 0;
    std::memcpy(&length, &glb[LengthOffset], sizeof length);
    return Json::parse(glb.substr(TextOffset, length));
}

/// glTF is right-handed: x is mirrored.
Pose ReadPose(const Json& node) {
    const auto position = node.value("translation", std::array{0.f, 0.f, 0.f});
    // glTF stores w last, whereas the Quat constructor takes it first.
    const auto [x, y, z, w] = node.value("rotation", std::array{0.f, 0.f, 0.f, 1.f});
    const auto scale = node.value("scale", std::array{1.f, 1.f, 1.f});
    Pose pose{glm::make_vec3(position.data()), Quat(w, x, y, z), glm::make_vec3(scale.data())};
    // A matrix stands in for the three separate values, so it overwrites them all. Skew and
    // perspective are dropped.
    if (node.contains("matrix")) {
        Vec3 skew;
        Vec4 perspective;
        const glm::mat4 matrix = glm::make_mat4(node["matrix"].get<std::array<float, 16>>().data());
        glm::decompose(matrix, pose.scale, pose.rotation, pose.position, skew, perspective);
    }
    pose.position.x = -pose.position.x;
    // Mirroring x keeps turns about x and reverses those about y and z.
    pose.rotation = Quat(pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z);
    return pose;
}

Yaml PropertiesOf(const Pose& pose) {
    std::vector<Yaml::Entry> entries;
    // Properties at their defaults are left out.
    if (pose.position != Vec3{}) entries.emplace_back("position", ToYaml(pose.position));
    if (pose.rotation != Quat{}) entries.emplace_back("rotation", ToYaml(ToEuler(pose.rotation)));
    if (pose.scale != Vec3{1}) entries.emplace_back("scale", ToYaml(pose.scale));
    return Yaml::Map(std::move(entries));
}

void AddParts(const Json& nodes, const Json& indices, const Pose& above, size_t depth, std::vector<SceneNode>& parts) {
    // A path without repeats can go no deeper than the number of nodes, so anything beyond that
    // proves a cycle.
    if (depth > nodes.size()) throw std::runtime_error("a node contains itself");
    for (const size_t index : indices) {
        const Json& node = nodes.at(index);
        const Json children = node.value("children", Json::array());
        const std::string name = node.value("name", "");
        const Pose pose = above.Then(ReadPose(node));
        if (name.empty()) {
            AddParts(nodes, children, pose, depth + 1, parts);
        } else {
            SceneNode& part = parts.emplace_back(SceneNode{name, PropertiesOf(pose)});
            // The pose starts afresh because children are relative to this part. The recursion
            // grows `part.children`, not `parts`, so the reference stays valid.
            AddParts(nodes, children, {}, depth + 1, part.children);
        }
    }
}

}  // namespace

std::vector<SceneNode> ReadModelParts(std::string_view glb, const Place& usedAt) try {
    const Json document = ReadDocument(glb);
    const Json& scene = document.at("scenes").at(document.value("scene", size_t{0}));
    std::vector<SceneNode> parts;
    AddParts(document.value("nodes", Json::array()), scene.value("nodes", Json::array()), {}, 0, parts);
    return parts;
} catch (const std::exception& exception) {
    throw Error(usedAt, fmt::format("the model is damaged: {}", exception.what()));
}

}  // namespace Bake
