#pragma once

#include <array>

#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/layout/Alignment.h"

class Canvas;
struct Ray;

/// The usual anchors: one point of the parent, all of it, or a band that stretches across it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    TopBand,
    MiddleBand,
    BottomBand,
    LeftBand,
    CenterBand,
    RightBand,
};

/// The rectangle of an interface element, tied to its parent's by two anchors. It drives the x and y of the local
/// position; moving the transform works too, and changes the anchored position. It starts out filling its parent.
class RectTransform final : public SceneComponent, private TransformWatcher {
public:
    /// Rectangles are in place before the `OnCreated` of anything else on a canvas.
    static constexpr int CreationPriority = -1000;

    static void Describe(TypeBuilder<RectTransform>& type);

    // Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Anchor anchor);

    /// The fraction of its own rectangle at which the transform sits.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the space between its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta; }
    void SetSize(Dimension dimension, float size);

    // The bottom-left and the top-right corner, each from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In its own space, round the pivot.
    Rect GetRect() const;
    /// Bottom left, top left, top right, bottom right. On a screen canvas, world units are screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box round it, in screen pixels.
    Rect ScreenRect() const;

    /// Where a screen point meets its plane, in its own space. None when it is seen edge on or scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// The same for the ray through that point, for one who asks many elements of one canvas about it.
    std::optional<Vec2> RayToLocal(const Ray& ray) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Null when the parent object has none.
    Ref<RectTransform> Parent() const;
    /// The nearest canvas on or above it.
    Ref<Canvas> GetCanvas() const;

    /// Has the layout that it belongs to worked out again before the next picture.
    void InvalidateLayout();

    Event<> onSizeChanged;

private:
    friend class LayoutQueue;

    void OnCreated() override;
    void OnActivated() override { InvalidateLayout(); }
    void OnDeactivated() override { InvalidateLayout(); }
    void HandleHierarchyChanged() noexcept override { InvalidateLayout(); }

    void SetWrittenSize(Vec2 size);
    void SetMargins(Padding margins);

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Place();
    void PlaceAt(Vec2 position);
    void HandleResized();

    Anchor chosenAnchor = Anchor::Fill;  ///< The last one named; the two below are what counts.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;
    Vec2 anchoredPosition;  ///< Holds for as long as nothing else moves the transform.

    /// How things stood when it last wrote the transform's position.
    struct Placed {
        Vec2 position;
        Vec2 anchorPoint;
        Rect rect;
        Ref<Transform> parent;
    } placed;

    bool isCreated = false;
    bool hasChosenAnchors = false;
    bool isQueued = false;
};
