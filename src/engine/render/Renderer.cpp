/*
 * Works out a renderer's look and reports when it comes into view or leaves it. Settle layers the
 * look: the caller's base, then the material, then the object's own values. Visibility is computed
 * from bounds and cameras, and only renderers that someone has asked for VisibilityChanged are
 * checked by Graphics.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/draw/DrawList.h"

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetMaterial);
    type.Field("values", &Renderer::values);
    type.Property("color", &Renderer::GetColor, &Renderer::SetColor);
    type.Property("sortingLayer", &Renderer::SortingLayer, &Renderer::SetSortingLayer);
    type.Property("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder);
    type.Property("isVisible", &Renderer::IsVisible);
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Graphics::Get().cameras.Members(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(GetObject().GetLayer()) && camera->GetFrustum().Touches(bounds);
    });
}

Event<bool>& Renderer::VisibilityChanged() {
    // Joins once and stays on through deactivation, so that going inactive is also reported, as
    // false.
    if (!watch.HasJoined()) watch.Join(Graphics::Get().watched, *this);
    return visibilityChanged;
}

void Renderer::UpdateVisibility() {
    if (IsVisible() == wasVisible) return;
    // Stored before the event, so that listeners run with the new state in place.
    wasVisible = !wasVisible;
    visibilityChanged.Invoke(wasVisible);
}

void Renderer::SetMaterial(AssetRef<Material> newMaterial) {
    material = std::move(newMaterial);
    // The new material may be shared, so the next GetMaterial must copy it before handing it out
    // for changes.
    ownsMaterial = false;
}

AssetRef<Material> Renderer::GetMaterial() {
    if (!ownsMaterial) material = material ? material->Clone() : MakeDefaultMaterial();
    ownsMaterial = true;
    return material;
}

Color Renderer::GetColor() const { return values.color.value_or(material ? material->GetColor() : Color::White); }

void Renderer::SetSortingLayer(std::string name) {
    // An unknown name sorts as 0 but is still kept as it was given.
    sorting.layer = name == "Background" ? -1 : name == "Foreground" ? 1 : 0;
    sortingLayer = std::move(name);
}

Finish Renderer::Settle(Finish base, bool takesPicture) const {
    MaterialValues merged;
    if (material) merged.Override(*material);
    // Comes second, so that the object's values win over the material's.
    merged.Override(values);

    if (material && base.shading == Shading::Paint) base.shading = material->shading;
    if (material && material->blend != Blend::Opaque) base.blend = material->blend;
    // An opaque finish with a colour alpha of, say, 0.5 has to blend or it would hide what is
    // behind it. A blend chosen above is kept.
    if (base.blend == Blend::Opaque && merged.GetColor().a < 1) base.blend = Blend::Alpha;
    base.twoSided |= material && material->twoSided;
    if (takesPicture && merged.picture) base.picture = merged.picture.Get();
    if (takesPicture && merged.pictureWindow) base.pictureWindow = *merged.pictureWindow;
    base.effects = {merged.contrast.value_or(0), merged.mudAmount.value_or(0), merged.shine.value_or(0)};
    return base;
}
