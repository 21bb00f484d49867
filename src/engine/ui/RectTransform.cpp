/*
 * Turns anchors, pivot and size delta into the local x and y of a transform. Setters store their
 * value and end in PlaceAt, which writes the position and records it in `placed`; until OnCreated
 * has run they only store. AnchoredPosition compares the transform with that record to notice a
 * move made elsewhere. When a placement changes the rectangle, the children are placed in turn, so
 * a change runs down the tree before listeners hear of it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/math/Bounds.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace {

/// The lower anchor, then the upper one.
Vec4 AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {0, 0, 1, 1};
        case Anchor::TopBand: return {0, 1, 1, 1};
        case Anchor::MiddleBand: return {0, 0.5f, 1, 0.5f};
        case Anchor::BottomBand: return {0, 0, 1, 0};
        case Anchor::LeftBand: return {0, 0, 0, 1};
        case Anchor::CenterBand: return {0.5f, 0, 0.5f, 1};
        case Anchor::RightBand: return {1, 0, 1, 1};
        // The single points are cast by value, so Alignment must number them as Anchor does. Both
        // anchors get the same fraction and thus coincide.
        default: return {ToFraction(static_cast<Alignment>(anchor)), ToFraction(static_cast<Alignment>(anchor))};
    }
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    using Self = RectTransform;
    type.Priority(CreationPriority);
    type.Property("anchor", &Self::chosenAnchor, &Self::SetAnchor);
    // Each of these two passes the other anchor on as it stands, so the pair can be set in either
    // order.
    type.Property("anchorMin", &Self::AnchorMin, [](Self& self, Vec2 min) { self.SetAnchors(min, self.anchorMax); });
    type.Property("anchorMax", &Self::AnchorMax, [](Self& self, Vec2 max) { self.SetAnchors(self.anchorMin, max); });
    type.Property("anchorAt", &Self::AnchorMin, [](Self& self, Vec2 point) { self.SetAnchors(point, point); });
    type.Property("pivot", &Self::Pivot, &Self::SetPivot);
    type.Property("position", &Self::AnchoredPosition, &Self::SetAnchoredPosition);
    type.Property("size", &Self::SizeDelta, &Self::SetWrittenSize);
    // The upper offset is negated so that positive margins inset all four sides. With anchors 0 to
    // 1, margins of 10 give offsets 10 and -10 and a size delta of -20, so a parent 100 wide
    // leaves 80.
    type.Property(
        "margins", [](const Self& self) { return Padding(self.OffsetMin(), -self.OffsetMax()); }, &Self::SetMargins);
}

void RectTransform::OnCreated() {
    // Must come before Place, which does nothing while this is false.
    isCreated = true;
    GetTransform().AddWatcher(*this);
    Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    // Tells SetWrittenSize that anchors were given, so that it leaves them alone.
    hasChosenAnchors = true;
    Place();
}

void RectTransform::SetAnchor(Anchor anchor) {
    chosenAnchor = anchor;
    const Vec4 anchors = AnchorsOf(anchor);
    SetAnchors({anchors[0], anchors[1]}, {anchors[2], anchors[3]});
}

void RectTransform::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position = GetTransform().LocalPosition();
    // While the transform stands where PlaceAt left it, the stored value is returned exactly, with
    // no rounding from a subtraction.
    if (position == placed.position) return anchoredPosition;
    // Something else moved the transform. Under the same parent the recorded anchor point is used,
    // as the parent may have been resized since: placed at anchor point 50 and moved to 70, it
    // gives 20. Under a new parent that record means nothing, so the anchor point is worked out
    // afresh.
    return position - (isCreated && placed.parent == GetTransform().Parent() ? placed.anchorPoint : AnchorPoint());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    if (isCreated) PlaceAt(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Place();
}

void RectTransform::SetSize(Dimension dimension, float size) {
    // Solves Size() for the delta: with a parent 200 wide and anchors 0 and 0.5, a size of 150
    // leaves a delta of 50.
    sizeDelta[dimension] = size - ParentRect().Size()[dimension] * (anchorMax - anchorMin)[dimension];
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Stored without placing, because SetAnchoredPosition places both at once. Offsets 10 and -10
    // with pivot 0.5 give a delta of -20 and a position of 0.
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

/// In data, a size without anchors means a box in the middle of the parent.
void RectTransform::SetWrittenSize(Vec2 size) {
    // Anchors set later still replace this middle point. Once created, a new size never touches
    // the anchors.
    if (!isCreated && !hasChosenAnchors) anchorMin = anchorMax = Vec2(0.5f);
    SetSizeDelta(size);
}

void RectTransform::SetMargins(Padding margins) { SetOffsets({margins[0], margins[1]}, {-margins[2], -margins[3]}); }

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return GetTransform().TransformPoint({PointIn(rect, {x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = GetCanvas();
    Bounds box = Bounds::Empty();
    // Takes in all four corners, since after a rotation any of them may be the outermost. Without
    // a canvas, world coordinates stand in for pixels.
    for (const Vec3& corner : WorldCorners()) box.Encapsulate(canvas ? Vec3(canvas->WorldToScreen(corner), 0) : corner);
    return Rect::FromCorners(box.min, box.max);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    return RayToLocal(canvas->ScreenPointToRay(screenPoint));
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& ray) const {
    const Mat4 toLocal = GetTransform().WorldToLocal();
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    const Vec3 direction = Normalized(TransformVector(toLocal, ray.direction));
    // The element lies in its local plane z = 0, which a ray with almost no z never meets at a
    // usable distance; this also keeps the division below from blowing up.
    if (std::abs(direction.z) < TinyLength) return std::nullopt;
    // From z = -10 with a direction z of 1, the factor is -10, so the point lies 10 along the ray.
    return origin - direction * (origin.z / direction.z);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint);
    return point && GetRect().Contains(*point);
}

Ref<RectTransform> RectTransform::Parent() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Ref<Canvas> RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(); }

void RectTransform::InvalidateLayout() {
    // The exchange sets the flag while testing it, so repeated requests add one entry for as long
    // as it is set.
    if (isCreated && !std::exchange(isQueued, true)) LayoutQueue::Get().Add(*this);
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> parent = Parent();
    return parent ? parent->GetRect() : Rect{};
}

// The pivot also picks the spot between the anchors: with anchors 0 and 1, a pivot of 0.5 is tied
// to the parent's middle.
Vec2 RectTransform::AnchorPoint() const { return PointIn(ParentRect(), glm::mix(anchorMin, anchorMax, pivot)); }

void RectTransform::Place() {
    // Reads the position back first, so a move made through the transform is kept instead of
    // undone.
    if (isCreated) PlaceAt(AnchoredPosition());
}

void RectTransform::PlaceAt(Vec2 position) {
    Transform& transform = GetTransform();
    // Copied before `placed` is overwritten, for the comparison at the end.
    const Rect oldRect = placed.rect;
    const Vec2 anchorPoint = AnchorPoint();
    anchoredPosition = position;
    placed = {anchorPoint + position, anchorPoint, GetRect(), transform.Parent()};
    transform.SetLocalPosition({placed.position, transform.LocalPosition().z});
    // A mere move leaves the local rectangle equal and stops here; the children follow through the
    // transform.
    if (placed.rect != oldRect) HandleResized();
}

void RectTransform::HandleResized() {
    // Children go first, so listeners find the direct and deeper rectangles already placed. The
    // descent ends at a child whose own rectangle stays the same.
    for (const Transform& child : GetTransform().Children()) {
        if (const Ref<RectTransform> childRect = child.GetComponent<RectTransform>()) childRect->Place();
    }
    InvalidateLayout();
    onSizeChanged.Invoke();
}
