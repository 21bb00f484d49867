/*
 * Draws a model whose parts may move on their own. FindParts ties each part to a transform when
 * the model is set or the object is created, and CurrentPose turns those ties into one matrix and
 * one shown flag for each part. Both the world box and the draws are worked out from that pose.
 * Drawing goes from sections to runs of neighbouring visible pieces, with one draw for each run.
 */
#include "engine/render/renderers/ModelRenderer.h"

#include "engine/render/draw/DrawList.h"

namespace {

bool NearlyEqual(const Mat4& a, const Mat4& b) {
    // Compares squared distance, so two columns count as the same when they are less than 0.0001
    // apart.
    const auto same = [&](int column) { return SqrDistance(a[column], b[column]) < 1e-8f; };
    return same(0) && same(1) && same(2) && same(3);
}

}  // namespace

void ModelRenderer::Describe(TypeBuilder<ModelRenderer>& type) {
    type.Base<Renderer>();
    type.Property("model", &ModelRenderer::GetModel, &ModelRenderer::SetModel);
}

void ModelRenderer::SetModel(AssetRef<Model> newModel) {
    model = std::move(newModel);
    FindParts();
}

void ModelRenderer::FindParts() {
    joints.clear();
    if (!model) return;
    for (const ModelPart& part : model->Parts()) {
        // A part with an empty path is tied to this object itself. The inverse rest matrix takes
        // points of the model at rest into the part's own frame, from which its transform can
        // carry them to the world.
        joints.push_back(
            {part.path.empty() ? Ref(&GetTransform()) : GetTransform().Find(part.path), InverseAffine(part.rest)});
    }
}

AssetRef<Material> ModelRenderer::MakeDefaultMaterial() const {
    const auto material = MakeAsset<Material>();
    if (model && model->PictureMaterial()) material->Override(*model->PictureMaterial());
    return material;
}

const ModelRenderer::Pose& ModelRenderer::CurrentPose() const {
    // One pose is shared by all model renderers and refilled on each call, so its vectors can
    // reuse their storage. Callers must finish with it before another pose is asked for.
    static Pose pose;
    pose.matrices.assign(joints.size(), GetTransform().LocalToWorld());
    pose.shown.assign(joints.size(), true);
    // Part 0 keeps the object's own matrix set above. The loop reads the parent's finished entry,
    // so the model must list a parent before its children.
    for (std::size_t part = 1; part < joints.size(); ++part) {
        const Ref<Transform> transform = joints[part].transform;
        const int parent = model->Parts()[part].parent;
        // An unset handle means that no object was found for the part. A handle that is set but no
        // longer leads to a transform means the object is gone, which hides the part.
        const bool neverHadObject = !transform.GetHandle().IsSet();
        pose.matrices[part] = transform ? transform->LocalToWorld() * joints[part].inverseRest : pose.matrices[parent];
        pose.shown[part] =
            pose.shown[parent] && (neverHadObject || (transform && transform->GetObject().IsActiveSelf()));
    }
    return pose;
}

Bounds ModelRenderer::WorldBounds() const {
    // With one part or none there is nothing to pose, so the base class's box will do.
    if (joints.size() <= 1) return Renderer::WorldBounds();
    const Pose& pose = CurrentPose();
    Bounds bounds = Bounds::Empty();
    for (const ModelSection& section : model->Sections()) {
        for (const ModelPiece& piece : section.pieces) {
            if (pose.shown[piece.part]) bounds.Encapsulate(piece.bounds.Transformed(pose.matrices[piece.part]));
        }
    }
    // When no part shows, an empty box would have no place, so a box of no size at the object
    // stands in.
    return bounds.IsEmpty() ? Bounds::FromCenter(GetTransform().Position(), {}) : bounds;
}

void ModelRenderer::Collect(DrawList& list) {
    if (!model) return;
    const Pose& pose = CurrentPose();
    for (const ModelSection& section : model->Sections()) CollectSection(list, section, pose);
}

/// Parts that are hidden or out of view split a section's draw, and so cost nothing.
void ModelRenderer::CollectSection(DrawList& list, const ModelSection& section, const Pose& pose) const {
    const auto isSeen = [&](const ModelPiece& piece) {
        return pose.shown[piece.part] && list.GetFrustum().Touches(piece.bounds, pose.matrices[piece.part]);
    };
    const auto end = section.pieces.end();
    // Of four pieces with only the second hidden, the first makes one run and the last two
    // another.
    for (auto first = std::find_if(section.pieces.begin(), end, isSeen); first != end;) {
        const auto last = std::find_if_not(first + 1, end, isSeen);
        CollectRun(list, section, {first, last}, pose);
        first = std::find_if(last, end, isSeen);
    }
}

void ModelRenderer::CollectRun(DrawList& list, const ModelSection& section, std::span<const ModelPiece> run,
                               const Pose& pose) const {
    const Mat4& leading = pose.matrices[run.front().part];
    const auto movesWithLeading = [&](const ModelPiece& piece) {
        return NearlyEqual(pose.matrices[piece.part], leading);
    };
    DrawItem item{
        .mesh = model->GetMesh().Get(),
        .indices = {run.front().indices.first, run.back().indices.End() - run.front().indices.first},
        .finish = Settle(Finish::Of(*section.material), section.takesPicture),
        .sorting = Sorting(),
        .depth = list.View().DepthOf(TransformPoint(leading, run.front().bounds.Center())),
    };
    // When the pieces all move as one, the leading matrix in the placement is enough and no part
    // matrices are sent.
    if (!std::ranges::all_of(run, movesWithLeading)) {
        // Sends the matrices from the section's first part to the run's last: with first part 3
        // and last part 7, those of parts 3 to 7. This relies on the last piece having the highest
        // part of its run.
        item.partRows = list.AddParts(std::span(pose.matrices).first(run.back().part + 1).subspan(section.firstPart));
    }
    list.Add(item, Placement(leading, GetColor()));
}
