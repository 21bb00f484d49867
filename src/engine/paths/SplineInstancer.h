#pragma once

#include "engine/paths/SplineContainer.h"
#include "engine/scene/loading/ObjectTemplate.h"

/// Lines the splines of the container on its object with copies of a template.
class SplineInstancer : public SceneComponent {
public:
    static void Describe(TypeBuilder<SplineInstancer>& type);

    /// Replaces the copies; call it after changing the splines.
    void Refresh();

    void OnStarted() override { Refresh(); }

private:
    void Line(const Spline& spline);

    AssetRef<ObjectTemplate> itemTemplate;
    float spacing = 1;
    std::vector<Ref<SceneObject>> items;
};
