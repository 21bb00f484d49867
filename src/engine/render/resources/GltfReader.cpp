/*
 * Parses a .glb file with tinygltf and flattens its scene into parts, materials and pieces.
 * `ReadGltf` hands the parsed file to a `SceneReader`, which walks the nodes from the roots down,
 * carrying a matrix that starts as `MirrorX`. A named node becomes a part, and each primitive of a
 * node's mesh becomes a piece whose vertices are already in the model's frame. Numbers come out of
 * the file's buffers through `Accessor`, which checks their extent when it is made.
 */
#include "engine/render/resources/GltfReader.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace {

// glTF is right-handed, so flipping x changes the handedness. The matrix is its own inverse, and
// `ReadNode` relies on that to cancel it.
const Mat4 MirrorX = ComposeMatrix({}, Quat{}, {-1, 1, 1});

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// tinygltf marks an absent reference with -1, so a missing one throws here just as one past the
// end does.
template <class T>
const T& Item(const std::vector<T>& items, int index) {
    Require(index >= 0 && index < std::ssize(items), "it refers to something that it does not hold");
    return items[index];
}

/// Reads an accessor of any component type, once it is sure that all of it lies inside the file.
class Accessor {
public:
    Accessor(const tinygltf::Model& file, int index) : accessor(Item(file.accessors, index)) {
        const tinygltf::BufferView& view = Item(file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = Item(file.buffers, view.buffer).data;
        stride = accessor.ByteStride(view);
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        components = tinygltf::GetNumComponentsInType(accessor.type);
        Require(stride > 0 && componentSize > 0 && components > 0 && components <= 4, "an accessor is malformed");
        // With each number held to the buffer's size first, the sum of the two offsets below
        // cannot wrap round.
        Require(std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= buffer.size(), Overrun);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a whole stride: 3 positions of 12 bytes
        // at stride 32 need 2 * 32 + 12 = 76 bytes. An empty accessor is refused before `Count() -
        // 1` could wrap.
        Require(Count() > 0 && start + (Count() - 1) * stride + components * componentSize <= buffer.size(), Overrun);
        bytes = buffer.data() + start;
    }

    std::size_t Count() const { return accessor.count; }

    /// Components that the file lacks come from `value`.
    Vec4 Read(std::size_t index, Vec4 value = {}) const {
        Require(index < Count(), Overrun);
        for (int i = 0; i < components; ++i) value[i] = Fraction(bytes + index * stride + i * componentSize);
        return value;
    }

    // Does not check `index`: the caller keeps it below `Count()`, as the loop in `ReadMesh` does.
    std::uint32_t ReadIndex(std::size_t index) const { return Whole(bytes + index * stride); }

private:
    static constexpr const char* Overrun = "an accessor runs past its data";

    std::uint32_t Whole(const unsigned char* at) const {
        std::uint32_t whole = 0;
        // Copying avoids an unaligned read. Narrow components fill the low bytes on a
        // little-endian machine, and the zeros above them stay.
        std::memcpy(&whole, at, std::min(componentSize, 4));
        return whole;
    }

    float Fraction(const unsigned char* at) const {
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) return std::bit_cast<float>(Whole(at));
        // Integers stand for fractions of their full range: a byte of 51 reads as 0.2.
        return static_cast<float>(Whole(at)) / (componentSize == 1 ? 255.0f : 65535.0f);
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* bytes = nullptr;
    int stride = 0;
    int componentSize = 0;
    int components = 0;
};

// Numbers that the list lacks come from `value`, so an empty list, as a node without a rotation
// has, gives the default whole.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 value) {
    for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) value[i] = static_cast<float>(numbers[i]);
    return value;
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return Mat4(glm::make_mat4(node.matrix.data()));
    // glTF stores a quaternion as x, y, z, w, but the constructor below takes w first.
    const Vec4 turn = ToVec4(node.rotation, {0, 0, 0, 1});
    return ComposeMatrix(ToVec4(node.translation, {}), Quat(turn.w, turn.x, turn.y, turn.z),
                         ToVec4(node.scale, Vec4(1)));
}

GltfMaterial ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source) {
    GltfMaterial material{.name = source.name, .blended = source.alphaMode == "BLEND", .twoSided = source.doubleSided};
    if (source.extras.Has("picture")) material.picture = source.extras.Get("picture").Get<std::string>();
    if (source.extras.Has("pictureWindow")) {
        const tinygltf::Value& window = source.extras.Get("pictureWindow");
        Require(window.ArrayLen() == 4, "a picture window needs four numbers");
        for (int i = 0; i < 4; ++i) material.pictureWindow[i] = static_cast<float>(window.Get(i).GetNumberAsDouble());
    }
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        // These are still the bytes of an encoded picture, not pixels, because `KeepEncoded` put
        // them there.
        const std::vector<unsigned char>& bytes = Item(file.images, Item(file.textures, texture).source).image;
        material.embeddedPicture.assign(bytes.begin(), bytes.end());
    }
    return material;
}

std::vector<Vertex> ReadVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    // The positions decide how many vertices there are. Another attribute with fewer entries makes
    // `Accessor::Read` throw, and one that is absent leaves the defaults of `Vertex`.
    std::vector<Vertex> vertices(Accessor(file, primitive.attributes.at("POSITION")).Count());
    const auto read = [&](const char* name, auto store) {
        if (!primitive.attributes.contains(name)) return;
        const Accessor accessor(file, primitive.attributes.at(name));
        // The ones fill in what is missing, so a colour of three components gets an alpha of 1.
        for (std::size_t i = 0; i < vertices.size(); ++i) store(vertices[i], accessor.Read(i, Vec4(1)));
    };
    read("POSITION", [](Vertex& vertex, Vec4 value) { vertex.position = value; });
    read("NORMAL", [](Vertex& vertex, Vec4 value) { vertex.normal = value; });
    read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.albedo = value; });
    read("_SURFACE", [](Vertex& vertex, Vec4 value) { vertex.surface = value; });
    // glTF measures v from the top of the picture and `Vertex` from the bottom, so 0.25 becomes
    // 0.75.
    read("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
    return vertices;
}

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangles can be drawn");
    MeshData mesh{.vertices = ReadVertices(file, primitive)};
    if (primitive.indices >= 0) {
        const Accessor indices(file, primitive.indices);
        mesh.indices.reserve(indices.Count());
        for (std::size_t i = 0; i < indices.Count(); ++i) mesh.indices.push_back(indices.ReadIndex(i));
    } else {
        // Without indices, the vertices form triangles in the order they come: 0, 1, 2, then 3, 4,
        // 5.
        mesh.indices.resize(mesh.vertices.size());
        std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
    }
    // `Append` later shifts the indices without checking them, so bad ones have to be caught here,
    // even when the file brings its own normals.
    mesh.Validate();
    if (!primitive.attributes.contains("NORMAL")) mesh.RecalculateNormals();
    if (primitive.material >= 0) {
        // `GltfMaterial` has no field for a colour, so the material's factor is multiplied into
        // the vertices instead.
        const Vec4 factor =
            ToVec4(Item(file.materials, primitive.material).pbrMetallicRoughness.baseColorFactor, Vec4(1));
        for (Vertex& vertex : mesh.vertices) vertex.albedo *= factor;
    }
    return mesh;
}

// Good for one reading, since `Read` moves the model out. It keeps a reference to the file, which
// has to outlive it.
class SceneReader {
public:
    explicit SceneReader(const tinygltf::Model& file) : file(file), visited(file.nodes.size()) {}

    GltfModel Read() && {
        model.parts.emplace_back();
        for (const tinygltf::Material& material : file.materials)
            model.materials.push_back(ReadMaterial(file, material));
        model.materials.emplace_back();  // For triangles that name none.
        // `defaultScene` is -1 when the file names none, and the first scene is then read.
        for (const int root : Item(file.scenes, std::max(file.defaultScene, 0)).nodes) ReadNode(root, 0, MirrorX);
        return std::move(model);
    }

private:
    /// `parentMatrix` leads from the file's space into the model's frame.
    void ReadNode(int index, int part, const Mat4& parentMatrix) {
        const tinygltf::Node& node = Item(file.nodes, index);
        // A node reached twice means a cycle or a shared child. Refusing it also guarantees that
        // the recursion ends.
        Require(!visited[index], "its nodes do not form a tree");
        visited[index] = true;

        const Mat4 matrix = parentMatrix * LocalMatrix(node);
        // `matrix` contains one mirroring, and the second cancels it, so the part's frame is not
        // mirrored: a node moved by (2, 0, 0) rests at (-2, 0, 0), unturned. A node without a name
        // adds no part, but its matrix still moves the triangles below it. Adding the part before
        // the children are visited puts parents ahead of them in the list.
        if (!node.name.empty()) part = AddPart(node.name, part, matrix * MirrorX);
        if (node.mesh >= 0) AddPieces(Item(file.meshes, node.mesh), part, matrix);
        for (const int child : node.children) ReadNode(child, part, matrix);
    }

    int AddPart(const std::string& name, int parent, const Mat4& rest) {
        // Part 0 has an empty path, so its children start without a slash: "Body", then
        // "Body/Arm".
        model.parts.push_back({parent == 0 ? name : model.parts[parent].path + '/' + name, parent, rest});
        return static_cast<int>(model.parts.size()) - 1;
    }

    void AddPieces(const tinygltf::Mesh& mesh, int part, const Mat4& matrix) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // The index after the file's last material is that of the default one that `Read`
            // adds.
            const int material = primitive.material >= 0 ? primitive.material : static_cast<int>(file.materials.size());
            model.pieces.emplace_back(part, material).mesh.Append(ReadMesh(file, primitive), matrix);
        }
    }

    const tinygltf::Model& file;
    std::vector<bool> visited;
    GltfModel model;
};

// Takes the place of tinygltf's own decoding, so that each embedded picture stays compressed until
// a texture is made of it.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

GltfModel ReadGltf(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    loader.SetFsCallbacks({});  // A model may not name other files.

    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, start, static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("it is not valid glTF: " + error);
    }
    return SceneReader(file).Read();
}
