/*
 * Unpacks a flat list of numbers into copies of one model, then submits the copies in view once
 * for each section of that model. OnCreated builds chunks of up to 16 copies with a shared box, so
 * one frustum test can drop a whole group. Collect refills the list of seen copies for its view
 * and passes that same list with each section's draw.
 */
#include "engine/render/renderers/InstancedRenderer.h"

#include "engine/render/Graphics.h"

namespace {

constexpr std::size_t NumbersPerCopy = 6;
constexpr std::size_t CopiesPerChunk = 16;

Vec3 PositionOf(const Placement& placement) { return {placement.rows[0].w, placement.rows[1].w, placement.rows[2].w}; }

}  // namespace

void InstancedRenderer::Describe(TypeBuilder<InstancedRenderer>& type) {
    type.Base<Renderer>();
    type.Field("model", &InstancedRenderer::model);
    type.Field("instances", &InstancedRenderer::instances);
    type.Field("detail", &InstancedRenderer::detail);
}

void InstancedRenderer::OnCreated() {
    // 12 numbers make two copies and an empty list makes none, but 13 leave one over and throw.
    if (instances.size() % NumbersPerCopy != 0) throw DataError("instances need {} numbers each", NumbersPerCopy);
    for (std::size_t i = 0; model && i < instances.size(); i += NumbersPerCopy) {
        const auto copy = std::span(instances).subspan(i, NumbersPerCopy);
        // The data holds yaw before pitch, while the rotation is built from pitch first, hence
        // index 4 before 3.
        AddCopy(ComposeMatrix({copy[0], copy[1], copy[2]}, FromEuler(copy[4], copy[3], 0), Vec3(copy[5])));
    }
}

void InstancedRenderer::AddCopy(const Mat4& matrix) {
    const Bounds box = model->GetBounds().Transformed(matrix);
    // The first copy replaces the default box, which might otherwise be counted in. This has to
    // run before a chunk is added, since an empty chunk list is what marks the first copy.
    if (chunks.empty()) bounds = box;
    // 40 copies end up in chunks of 16, 16 and 8.
    if (chunks.empty() || chunks.back().copies.size() == CopiesPerChunk) chunks.emplace_back();
    chunks.back().copies.push_back({matrix, box});
    chunks.back().bounds.Encapsulate(box);
    bounds.Encapsulate(box);
}

void InstancedRenderer::Collect(DrawList& list) {
    if (detail && Graphics::Get().GetQuality() == Quality::Low) return;
    FindSeenCopies(list.View());
    // Also covers an unset model: no copies were made for it, so the model is not touched below.
    if (seen.empty()) return;

    // The copies are sorted, so the front one has the least depth, and it stands for the whole
    // draw.
    const float depth = list.View().DepthOf(PositionOf(seen.front()));
    for (const ModelSection& section : model->Sections()) {
        const Finish finish = Settle(Finish::Of(*section.material), section.takesPicture);
        list.Add({model->GetMesh().Get(), section.indices, finish, Sorting(), depth}, seen);
    }
}

void InstancedRenderer::FindSeenCopies(const Viewpoint& view) {
    const Mat4 toWorld = GetTransform().LocalToWorld();
    // Taking the object's matrix into the frustum puts the planes in the object's frame, where the
    // stored boxes can be tested as they are, even after the object has moved.
    const Frustum localView(view.viewProjection * toWorld);
    seen.clear();
    for (const Chunk& chunk : chunks) {
        if (!localView.Touches(chunk.bounds)) continue;
        for (const Copy& copy : chunk.copies) {
            if (localView.Touches(copy.bounds)) seen.emplace_back(toWorld * copy.matrix, GetColor());
        }
    }
    // Copies of equal depth keep the order of the data, so their order does not change from one
    // call to the next.
    std::ranges::stable_sort(seen, {}, [&](const Placement& placement) { return view.DepthOf(PositionOf(placement)); });
}
