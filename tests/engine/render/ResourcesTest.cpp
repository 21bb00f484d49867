/*
 * Checks the bounds of a model whose parts move, how loaders report bad files, and how meshes and
 * renderers guard their data. The model is built in memory by TwoPartModel, so damaged files are
 * made by cutting or altering its bytes.
 */
#include "engine/render/TwoPartModel.h"
#include "engine/render/renderers/ModelRenderer.h"
#include "engine/render/resources/Sprite.h"
#include "support/EngineTest.h"

namespace {

using RenderResourcesTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(RenderResourcesTest, BoundsFollowTheShownParts) {
    AddFile("models/two.glb", TwoPartModel());
    LoadScene(R"(
- name: Toy
  position: [0, 10, 0]
  components: {ModelRenderer: {model: two}}
  children: [{name: Arm, position: [5, 0, 0], rotation: [0, 0, 90]}])");
    const Ref<Renderer> renderer = Find<Renderer>("Toy");
    // Local bounds keep the arm where the model puts it, at x = 2, so they end at 2.5. World
    // bounds follow the scene's own Arm at x = 5, and shrink to the first square once that object
    // is gone.
    EXPECT_THAT(renderer->LocalBounds().max, IsNear(Vec3(2.5f, 0.5f, 0)));
    EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3(5.5f, 10.5f, 0)));
    DestroyImmediately(Find("Arm"));
    EXPECT_THAT(renderer->WorldBounds().max, IsNear(Vec3(0.5f, 10.5f, 0)));
}

TEST_F(RenderResourcesTest, MissingOrDamagedFilesAreErrorsThatNameThem) {
    AddFile("models/cut.glb", TwoPartModel().substr(0, 300));
    AddFile("pictures/noise.png", "not a picture");
    EXPECT_FALSE(LoadAsset<Model>("cut"));
    EXPECT_FALSE(LoadAsset<Mesh>("absent"));
    EXPECT_FALSE(LoadAsset<Sprite>("noise"));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("cut"), HasSubstr("absent"), HasSubstr("noise")));
}

TEST(GltfReaderTest, NoAlteredDigitLeadsOutsideTheFile) {
    const std::string sound = TwoPartModel();
    int refused = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The cast is needed because isdigit is undefined for the negative values that binary
        // bytes can give as char.
        if (!std::isdigit(static_cast<unsigned char>(sound[i]))) continue;
        std::string altered = sound;
        altered[i] = sound[i] == '9' ? '0' : '9';
        try {
            for (const GltfPiece& piece : ReadGltf(altered).pieces) EXPECT_NO_THROW(piece.mesh.Validate());
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Without enough refusals the loop would prove little, as the changes might not touch anything
    // the reader checks.
    EXPECT_GT(refused, 20);
}

TEST(MeshTest, RefusesIndicesOutOfRangeAndKeepsWhatItHad) {
    Mesh mesh(Primitives::Quad());
    // With a single vertex only index 0 is valid, so the 1 must be refused.
    EXPECT_THROW(mesh.SetData({.vertices = {Vertex{}}, .indices = {0, 0, 1}}), std::invalid_argument);
    EXPECT_EQ(mesh.Data().TriangleCount(), 2U);
}

TEST_F(RenderResourcesTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    AddData("glow", "{type: Material, _Contrast: 0.5}");
    LoadScene(R"(
- {name: A, components: {MeshRenderer: {material: glow}}}
- {name: B, components: {MeshRenderer: {material: glow}}})");
    const Ref<Renderer> a = Find<Renderer>("A");
    EXPECT_EQ(a->GetMaterial()->GetFloat("_Contrast"), 0.5f);
    // GetMaterial gives A a material of its own, so B still reads 0.5 from the shared one.
    a->GetMaterial()->SetFloat("_Contrast", 1);
    EXPECT_EQ(a->GetMaterial()->GetFloat("_Contrast"), 1);
    EXPECT_EQ(Find<Renderer>("B")->SharedMaterial()->GetFloat("_Contrast"), 0.5f);
    EXPECT_THROW(a->Values().SetFloat("_contrast", 1), std::invalid_argument);
}

}  // namespace
