#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/SceneComponent.h"

class RectTransform;

namespace Pellimore::UI::Layout {

enum class AffectedDimension { Horizontal = 0, Vertical = 1, All = 2 };

/// Hands the screen's safe area, in pixels, to `ApplySafeArea` on activation and every frame.
class SafeArea : public SceneComponent {
public:
    static void Describe(TypeBuilder<SafeArea>& type) {
        type.Field("dimension", &SafeArea::dimension);
        type.Property("lastSafeArea", &SafeArea::lastSafeArea);
    }

    virtual void ApplySafeArea(Rect) {}

protected:
    void OnActivated() override;
    void OnFrame() override;

    AffectedDimension dimension = AffectedDimension::All;
    Rect lastSafeArea;
};

/// Anchors its own rectangle to the safe area, along the chosen axes.
class SafeAreaBoundsSetter : public SafeArea {
public:
    static void Describe(TypeBuilder<SafeAreaBoundsSetter>& type) { type.Base<SafeArea>(); }

    void ApplySafeArea(Rect safeArea) override;

private:
    void OnCreated() override;

    Ref<RectTransform> rTransform;
};

}  // namespace Pellimore::UI::Layout

using Pellimore::UI::Layout::AffectedDimension;
using Pellimore::UI::Layout::SafeArea;
using Pellimore::UI::Layout::SafeAreaBoundsSetter;
