#pragma once

#include "engine/events/Event.h"
#include "engine/math/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/draw/SortingKey.h"
#include "engine/render/resources/Material.h"

struct Finish;

/// Base of whatever gives an object a visible body. Its look is its material's, overridden by its own values.
class Renderer : public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// In its object's frame.
    virtual Bounds LocalBounds() const = 0;
    virtual Bounds WorldBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }

    /// Whether it is active and in some camera's view. That does not depend on anything being drawn.
    bool IsVisible() const;
    /// Raised late in a frame in which `IsVisible` has changed, starting from false.
    Event<bool>& VisibilityChanged();

    /// May be null, and may be shared with other renderers.
    const AssetRef<Material>& SharedMaterial() const { return material; }
    void SetMaterial(AssetRef<Material> newMaterial);
    /// This renderer's own copy of its material, made at the first call.
    AssetRef<Material> GetMaterial();

    /// Values for this object alone, which win over the material's.
    MaterialValues& Values() { return values; }
    /// Multiplies everything it draws.
    Color GetColor() const;
    void SetColor(Color color) { values.color = color; }

    /// "Background", "Default" or "Foreground"; any other name counts as "Default".
    void SetSortingLayer(std::string name);
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingOrder(int order) { sorting.order = order; }
    int SortingOrder() const { return sorting.order; }

protected:
    /// What it has while it is given none.
    virtual AssetRef<Material> MakeDefaultMaterial() const { return MakeAsset<Material>(); }

    /// `base`, overridden by the material and then by the object's values. A material's style only replaces paint.
    Finish Settle(Finish base, bool takesPicture = true) const;
    SortingKey Sorting() const { return sorting; }

private:
    friend class Graphics;

    void UpdateVisibility();

    AssetRef<Material> material;
    bool ownsMaterial = false;
    MaterialValues values;
    std::string sortingLayer = "Default";
    SortingKey sorting;

    Event<bool> visibilityChanged;
    bool wasVisible = false;
    Roster<Renderer>::Entry watch;
};
