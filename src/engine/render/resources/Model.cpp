/*
 * Turns the reader's pieces, or a built-in shape, into one mesh with a list of sections to draw.
 * The constructor makes the materials, picks the one that takes a renderer's picture, sorts the
 * pieces, and then lets `AddPiece` append them one by one. That order matters, because `AddPiece`
 * reads `pictureMaterial` and compares a piece only with the latest section.
 */
#include "engine/render/resources/Model.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/ContentFiles.h"
#include "engine/render/draw/Shaders.h"
#include "engine/render/resources/Primitives.h"

namespace {

// The material's name in the file selects the shading. Any other name, even an empty one, gives
// `Paint`.
Shading ShadingNamed(std::string_view name) {
    if (name == "ground") return Shading::Ground;
    if (name == "face") return Shading::Face;
    if (name == "cloud") return Shading::Cloud;
    if (name == "steam") return Shading::Steam;
    return name == "unlit" ? Shading::Unlit : Shading::Paint;
}

AssetRef<Material> MakeMaterial(const GltfMaterial& source) {
    const auto material = MakeAsset<Material>();
    material->shading = ShadingNamed(source.name);
    material->blend = source.blended ? Blend::Alpha : Blend::Opaque;
    material->twoSided = source.twoSided;
    material->pictureWindow = source.pictureWindow;
    // A picture given by name wins over an embedded one.
    material->picture =
        source.picture.empty() ? Texture::FromEncoded(source.embeddedPicture) : LoadAsset<Texture>(source.picture);
    return material;
}

// Null when no material is a face or has a picture, and `AddPiece` then lets every section take
// the renderer's picture.
AssetRef<Material> ChoosePictureMaterial(std::span<const AssetRef<Material>> materials) {
    auto found = std::ranges::find_if(materials, [](auto& each) { return each->shading == Shading::Face; });
    if (found == materials.end())
        found = std::ranges::find_if(materials, [](auto& each) { return bool(each->picture); });
    return found == materials.end() ? nullptr : *found;
}

std::optional<MeshData> BuiltinShape(std::string_view name) {
    if (name == "builtin/quad") return Primitives::Quad();
    if (name == "builtin/cube") return Primitives::Cube();
    if (name == "builtin/sphere") return Primitives::Sphere();
    if (name == "builtin/puff") return Primitives::Puff();
    return {};
}

}  // namespace

Model::Model(const GltfModel& source) : parts(source.parts) {
    std::vector<AssetRef<Material>> materials;
    std::ranges::transform(source.materials, std::back_inserter(materials), MakeMaterial);
    pictureMaterial = ChoosePictureMaterial(materials);

    std::vector<const GltfPiece*> pieces;
    for (const GltfPiece& piece : source.pieces) pieces.push_back(&piece);
    // Sorting by material and then by part brings together all that one section can hold.
    // Unsorted, the same material could open several sections.
    std::ranges::stable_sort(pieces, {},
                             [](const GltfPiece* piece) { return std::pair(piece->material, piece->part); });

    MeshData whole;
    std::size_t vertexCount = 0, indexCount = 0;
    for (const GltfPiece* piece : pieces) {
        vertexCount += piece->mesh.vertices.size();
        indexCount += piece->mesh.indices.size();
    }
    whole.vertices.reserve(vertexCount);
    whole.indices.reserve(indexCount);
    for (const GltfPiece* piece : pieces) AddPiece(*piece, materials.at(piece->material), whole);
    mesh = MakeAsset<Mesh>(std::move(whole));
}

void Model::AddPiece(const GltfPiece& piece, const AssetRef<Material>& material, MeshData& whole) {
    // Has to be measured before `Append` makes the list longer.
    const IndexRange indices{whole.indices.size(), piece.mesh.indices.size()};
    // Rounds down to a multiple of the limit. If that were 64, part 70 would belong to the section
    // that starts at part 64, and its vertices would carry 6.
    const int firstPart = piece.part - piece.part % MaxPartsPerDraw;
    if (sections.empty() || sections.back().material != material || sections.back().firstPart != firstPart) {
        // The section starts with no indices, and the lines below count this piece's in, as they
        // do for a section that is continued.
        sections.push_back({material, !pictureMaterial || material == pictureMaterial, firstPart, {indices.first, 0}});
    }
    sections.back().indices.count += indices.count;
    sections.back().pieces.push_back({piece.part, indices, piece.mesh.CalculateBounds()});

    whole.Append(piece.mesh);
    // The last vertices are the ones just appended. Their part is counted from the section's
    // first, not from the model's.
    for (Vertex& vertex : std::span(whole.vertices).last(piece.mesh.vertices.size())) {
        vertex.part = static_cast<float>(piece.part - firstPart);
    }
}

AssetRef<Model> Model::Load(const std::string& name) {
    if (std::optional<MeshData> shape = BuiltinShape(name)) {
        // A built-in shape passes through the same constructor, as a model of one part, one
        // default material and one piece.
        return MakeAsset<Model>(GltfModel{{ModelPart{}}, {GltfMaterial{}}, {{.mesh = std::move(*shape)}}});
    }
    return MakeAsset<Model>(ReadGltf(ContentFiles::Get().Read("models/" + name + ".glb")));
}
