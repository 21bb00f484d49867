/*
 * Writes a model as a binary glTF in memory. The constructor adds one node per part in order, and
 * each part gathers its surfaces by material, moves them into its own space and stores them as
 * primitives. Every attribute and index list passes through AddAccessor and AddView into a single
 * shared buffer. The methods return the index of what they added, which is how glTF objects refer
 * to one another.
 */
#include "bake/models/mesh/GlbWriter.h"

#include <sstream>

#include <tiny_gltf.h>

namespace Bake {

namespace {

// tinygltf keeps an accessor's limits as doubles.
std::vector<double> Numbers(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

tinygltf::Material ToGltf(const ModelMaterial& material) {
    tinygltf::Value::Object extras;
    if (!material.picture.empty()) extras["picture"] = tinygltf::Value(material.picture);
    // The default window is left out, so a reader must take a missing one as scale 1 and offset 0.
    if (material.pictureWindow != ModelMaterial{}.pictureWindow) {
        tinygltf::Value::Array window;
        for (int i = 0; i < 4; ++i) window.emplace_back(double(material.pictureWindow[i]));
        extras["pictureWindow"] = tinygltf::Value(window);
    }
    tinygltf::Material result;
    result.name = material.name;
    // glTF takes a missing metallic factor as 1, which would make everything metal.
    result.pbrMetallicRoughness.metallicFactor = 0;
    if (!extras.empty()) result.extras = tinygltf::Value(extras);
    return result;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model(model) {
        file.asset.version = "2.0";
        file.defaultScene = 0;
        file.scenes.emplace_back();
        // Parts must come parents first, because AddPart writes into the parent's node, which has
        // to exist by then.
        for (size_t part = 0; part < model.parts.size(); ++part) AddPart(part);
    }

    std::string Bytes() {
        std::ostringstream stream;
        // The flags ask for no pretty printing and for the binary form.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
        return std::move(stream).str();
    }

private:
    void AddPart(int index) {
        const ModelPart& part = model.parts[index];
        const ModelPart& parent = model.parts[part.parent];
        // glTF wants poses relative to the parent, while parts hold theirs in the model's space.
        // With an unturned parent at (0, 1, 0), a part at (0.5, 1, 2) lies at (0.5, 0, 2), and is
        // written as (-0.5, 0, 2).
        const Vec3 position = Inverse(parent.rotation) * (part.position - parent.position);
        const Quat rotation = Normalized(Inverse(parent.rotation) * part.rotation);
        tinygltf::Node node;
        node.name = part.name;
        node.translation = {-position.x, position.y, position.z};
        // Mirroring x keeps turns about x and reverses those about y and z, so a quarter turn
        // about y becomes one the other way.
        node.rotation = {rotation.x, -rotation.y, -rotation.z, rotation.w};
        node.mesh = AddMesh(index);
        // Every part adds exactly one node, even without a mesh, so a part's index is also its
        // node's index. The parent links below rely on that.
        file.nodes.push_back(node);
        (index == 0 ? file.scenes[0].nodes : file.nodes[part.parent].children).push_back(index);
    }

    /// -1 for a part that is only a point.
    int AddMesh(int part) {
        // Surfaces that share a material end up in one primitive, even if they were apart in the
        // model.
        std::map<int, Mesh> byMaterial;
        for (const Surface& surface : model.surfaces) {
            if (surface.part != part || surface.mesh.indices.empty()) continue;
            byMaterial[MaterialIndex(surface.material)].Append(surface.mesh);
        }
        if (byMaterial.empty()) return -1;
        // Read from right to left: out of the model's space into the part's, then mirrored in x.
        // The mirror makes Mesh::Transform reverse the winding, so fronts stay fronts.
        const Mat4 toFile = ComposeMatrix({}, {}, {-1, 1, 1}) * InverseAffine(model.parts[part].Pose());
        file.meshes.emplace_back();
        for (auto& [material, mesh] : byMaterial) {
            mesh.Transform(toFile);
            mesh.Compact();
            file.meshes.back().primitives.push_back(AddPrimitive(mesh, material));
        }
        return file.meshes.size() - 1;
    }

    // Equal materials are stored once. `materials` and the file's own list grow together, so one
    // index serves both.
    int MaterialIndex(const ModelMaterial& material) {
        const size_t index = std::ranges::find(materials, material) - materials.begin();
        if (index == materials.size()) {
            materials.push_back(material);
            file.materials.push_back(ToGltf(material));
        }
        return index;
    }

    tinygltf::Primitive AddPrimitive(const Mesh& mesh, int material) {
        using Vertex = const MeshVertex&;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        primitive.indices = AddIndices(mesh);
        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(mesh);
        attributes["NORMAL"] = AddAttribute(mesh, [](Vertex v) { return v.normal; });
        // Squaring approximates the step from painted to linear colour, which glTF expects: 0.5
        // becomes 0.25.
        attributes["COLOR_0"] = AddAttribute(mesh, [](Vertex v) { return v.color * v.color; });
        // glTF requires the leading underscore on custom attributes. Whoever reads this one
        // depends on the order of the four values.
        attributes["_SURFACE"] = AddAttribute(mesh, [](Vertex v) { return Vec4(v.openness, v.sun, v.gloss, v.glow); });
        // Texture coordinates are left out when they are all zero.
        if (std::ranges::any_of(mesh.vertices, [](Vertex v) { return v.uv != Vec2{}; })) {
            attributes["TEXCOORD_0"] = AddAttribute(mesh, [](Vertex v) { return v.uv; });
        }
        return primitive;
    }

    // glTF requires limits on positions. The mesh is already in the file's space here, so they
    // match the stored numbers.
    int AddPositions(const Mesh& mesh) {
        const int accessor = AddAttribute(mesh, [](const MeshVertex& vertex) { return vertex.position; });
        const Bounds bounds = mesh.GetBounds();
        file.accessors[accessor].minValues = Numbers(bounds.min);
        file.accessors[accessor].maxValues = Numbers(bounds.max);
        return accessor;
    }

    // The lambda's return type decides the layout: a Vec3 has length 3, which is also tinygltf's
    // constant for that type. The assertion guards this coincidence.
    template <class Read>
    int AddAttribute(const Mesh& mesh, Read read) {
        using Element = decltype(read(MeshVertex{}));
        std::vector<Element> elements;
        std::ranges::transform(mesh.vertices, std::back_inserter(elements), read);
        static_assert(TINYGLTF_TYPE_VEC2 == 2 && TINYGLTF_TYPE_VEC3 == 3 && TINYGLTF_TYPE_VEC4 == 4);
        return AddAccessor(elements, Element::length(), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int AddIndices(const Mesh& mesh) {
        return AddAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                           TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }

    // The component type must describe what Element is made of, since the elements are copied as
    // raw bytes.
    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int componentType, int target) {
        tinygltf::Accessor accessor;
        accessor.bufferView =
            AddView({reinterpret_cast<const uint8_t*>(elements.data()), elements.size() * sizeof(Element)}, target);
        accessor.count = elements.size();
        accessor.type = type;
        accessor.componentType = componentType;
        file.accessors.push_back(accessor);
        return file.accessors.size() - 1;
    }

    int AddView(std::span<const uint8_t> bytes, int target) {
        // Creates the buffer on the first call and does nothing later.
        file.buffers.resize(1);
        std::vector<uint8_t>& buffer = file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // Taken before the bytes are added. All data so far is made of four-byte numbers, which
        // keeps each offset a multiple of four as glTF's alignment demands; smaller elements would
        // need padding.
        view.byteOffset = buffer.size();
        view.byteLength = bytes.size();
        view.target = target;
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        file.bufferViews.push_back(view);
        return file.bufferViews.size() - 1;
    }

    // Only a reference, so the model must outlive the writer.
    const Model& model;
    std::vector<ModelMaterial> materials;
    tinygltf::Model file;
};

}  // namespace

std::string WriteGlb(const Model& model) { return GlbWriter(model).Bytes(); }

}  // namespace Bake
