#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/resources/Model.h"

/// Draws a model, each of its parts where the child object of the same path is. A part whose object is inactive or
/// destroyed is hidden; one that never had an object stays with its parent.
class ModelRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<ModelRenderer>& type);

    const AssetRef<Model>& GetModel() const { return model; }
    void SetModel(AssetRef<Model> newModel);

    /// Of the whole model at rest.
    Bounds LocalBounds() const override { return model ? model->GetBounds() : Bounds{}; }
    /// Of the parts that show, as they are posed.
    Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

    void OnCreated() override { FindParts(); }

protected:
    AssetRef<Material> MakeDefaultMaterial() const override;

private:
    struct Joint {
        Ref<Transform> transform;
        Mat4 inverseRest;
    };

    struct Pose {
        std::vector<Mat4> matrices;  ///< For each part, from the model at rest to the world.
        std::vector<bool> shown;
    };

    void FindParts();
    /// Valid until the next call on any model renderer.
    const Pose& CurrentPose() const;
    void CollectSection(DrawList& list, const ModelSection& section, const Pose& pose) const;
    void CollectRun(DrawList& list, const ModelSection& section, std::span<const ModelPiece> run,
                    const Pose& pose) const;

    AssetRef<Model> model;
    std::vector<Joint> joints;  ///< One for each part, once it has been created.
};
