/*
 * Loads baked .glb models as triangles for measuring and ray casting. `ReadTriangles` parses the
 * file and lets `AddNode` walk the first scene's nodes, which joins all their primitives into one
 * mesh. `ModelShapes::Get` builds bounds and a ray tree from that mesh and keeps them by name, so
 * a later request does not read the file again.
 */
#include "bake/landscape/ModelShapes.h"

#include <cstring>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace Bake::Landscape {

namespace {

// A glTF node has either a full matrix or separate translation, rotation and scale. Absent parts
// fall back to 0 for the translation, no turn, and 1 for the scale.
Mat4 PoseOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
    const auto vector = [](const std::vector<double>& parts, float fallback) {
        return parts.size() == 3 ? Vec3(parts[0], parts[1], parts[2]) : Vec3(fallback);
    };
    const std::vector<double>& turn = node.rotation;
    // glTF stores a quaternion as x, y, z, w, while the constructor takes w first.
    const Quat rotation = turn.size() == 4 ? Quat(turn[3], turn[0], turn[1], turn[2]) : Quat{};
    return ComposeMatrix(vector(node.translation, 0), rotation, vector(node.scale, 1));
}

/// An element narrower than `T` is widened with zeros.
template <class T>
std::vector<T> ReadAccessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const size_t size =
        tinygltf::GetComponentSizeInBytes(accessor.componentType) * tinygltf::GetNumComponentsInType(accessor.type);
    std::vector<T> elements(accessor.count);
    for (size_t i = 0; i < elements.size(); ++i) {
        // The stride may be larger than the element, as vertex attributes can be interleaved in
        // one buffer.
        const size_t start = view.byteOffset + accessor.byteOffset + i * accessor.ByteStride(view);
        // Checked before each copy: an element wider than `T` would write past its slot, and one
        // that ends beyond the buffer would read past it. A 2-byte index fits a `uint32_t` and
        // fills its low bytes, the rest staying zero.
        if (size > sizeof(T) || start + size > bytes.size()) throw std::runtime_error("a model's buffer is damaged");
        std::memcpy(static_cast<void*>(&elements[i]), &bytes[start], size);
    }
    return elements;
}

void AddNode(const tinygltf::Model& file, int index, const Mat4& parent, Mesh& whole) {
    const tinygltf::Node& node = file.nodes.at(index);
    const Mat4 pose = parent * PoseOf(node);
    // Children inherit this node's pose even if it has no mesh itself, so they are visited before
    // the early return.
    for (const int child : node.children) AddNode(file, child, pose, whole);
    if (node.mesh < 0) return;
    for (const tinygltf::Primitive& primitive : file.meshes.at(node.mesh).primitives) {
        // `ReadAccessor` looks the index up with `at`, so a primitive without indices throws.
        Mesh mesh{.indices = ReadAccessor<uint32_t>(file, primitive.indices)};
        for (const Vec3& position : ReadAccessor<Vec3>(file, primitive.attributes.at("POSITION"))) {
            mesh.vertices.push_back({.position = position});
        }
        if (const auto colors = primitive.attributes.find("COLOR_0"); colors != primitive.attributes.end()) {
            const std::vector<Vec3> read = ReadAccessor<Vec3>(file, colors->second);
            // Stops at the shorter of the two lists; vertices beyond the colours keep their
            // default.
            for (size_t i = 0; i < std::min(read.size(), mesh.vertices.size()); ++i) mesh.vertices[i].color = read[i];
        }
        // The pose is applied per primitive, before appending, because the whole mesh mixes nodes
        // with different poses.
        mesh.Transform(pose);
        whole.Append(mesh);
    }
}

}  // namespace

Mesh ReadTriangles(const std::string& glb) {
    tinygltf::Model file;
    std::string error;
    const auto* bytes = reinterpret_cast<const unsigned char*>(glb.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, nullptr, bytes, glb.size())) {
        throw std::runtime_error(error);
    }
    Mesh whole;
    // The walk starts from a mirrored x axis instead of the identity, which takes glTF's space to
    // the game's.
    for (const int root : file.scenes.at(0).nodes) AddNode(file, root, ComposeMatrix({}, {}, {-1, 1, 1}), whole);
    return whole;
}

// The farthest reach from the origin, not half the size: with x from -1 to 2 and z from -0.5 to
// 0.5 it is 2.
float ModelShape::Radius() const { return std::max({-bounds.min.x, bounds.max.x, -bounds.min.z, bounds.max.z}); }

const ModelShape& ModelShapes::Get(const std::string& name) {
    if (const auto known = shapes.find(name); known != shapes.end()) return known->second;
    const Mesh mesh = ReadTriangles(job.FindBaked("models/" + name + ".glb").value());
    // A `std::map` does not move its elements, so the returned reference, and pointers taken from
    // it, stay valid while later models are added.
    return shapes.emplace(name, ModelShape{mesh.GetBounds(), Bvh(mesh)}).first->second;
}

}  // namespace Bake::Landscape
