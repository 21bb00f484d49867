// Taps on the ground select the nearest end of the piece under the finger.
#include "creator/builder/JourneyMaker.h"
#include "creator/camera/CameraController.h"
#include "engine/base/Time.h"
#include "engine/input/PointerEvent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

// On a screen of 1080 by 1920 this gives 91.8 pixels.
constexpr float ReachShare = 0.085f;  ///< Of the shorter side of the screen: how far from a piece a tap may land.
// A piece one cell long gives 1 / 0.33, rounded to 3 steps, so four points are tested: both ends
// and two between.
constexpr float SampleShare = 0.33f;  ///< Of a cell: the spacing of the samples tested.

// Squared pixels, with the depth dropped; compare it with squared limits.
float SquaredScreenDistance(const Camera& camera, Vec3 world, Vec2 screen) {
    const Vec3 projected = camera.WorldToScreenPoint(world);
    return SqrDistance(Vec2(projected.x, projected.y), screen);
}

}  // namespace

void JourneyMaker::HandleEmptyAreaTap(PointerEvent& pointer) {
    Ref<TrainRails> tapped;
    if (EvaluateTappedSegment(pointer, tapped)) HandleRailSegmentTap(tapped, pointer);
}

bool JourneyMaker::EvaluateTappedSegment(const PointerEvent& pointer, Ref<TrainRails>& tappedSegment) const {
    const float reach = ReachShare * std::min<float>(Screen::Width(), Screen::Height());
    const float limit = reach * reach, step = SampleShare * gridSize;
    // Starting at the limit means that a piece out of reach cannot win, and tappedSegment then
    // stays null.
    float best = limit;
    tappedSegment = nullptr;
    for (const Ref<TrainRails>& piece : *railSegments) {
        const std::vector<Vec3>& points = piece->Points();
        const int count = RoundToInt(piece->Length() / step);
        const bool isBridge = piece->Knots().size() == 3;
        for (int i = 0; i <= count; ++i) {
            // A piece shorter than half a step has a count of 0 and is tested at its start alone,
            // which also avoids dividing by zero.
            const float t = count == 0 ? 0 : float(i) / float(count);
            const auto k = std::size_t(RoundToInt(t * float(points.size() - 1)));
            const float dist = SquaredScreenDistance(*mainCam, points.at(k), pointer.position);
            // The middle of a bridge is lifted to the limit or above, so it can't beat best. A tap
            // there falls to the track that passes beneath, while the bridge is still picked near
            // its ends.
            const float value = isBridge && 0.3f < t && t < 0.7f ? std::max(limit, dist + 0.1f) : dist;
            if (value >= best) continue;
            best = value;
            tappedSegment = piece;
        }
    }
    return tappedSegment != nullptr;
}

void JourneyMaker::HandleRailSegmentTap(Ref<TrainRails> railSegment, const PointerEvent& pointer) {
    const float now = Time::RealNow();
    // A second tap within the cooldown is dropped before it changes the selection.
    if (now - railSegmentTapTime < railSegmentTapCooldown) return;
    railSegmentTapTime = now;
    Log::Info("HandleRailSegmentTap: {}", railSegment->GetObject().Name());
    // Must come before the selection is stored, because it clears selectedTrainRails.
    HideAllButtons();

    const BezierKnot &first = railSegment->FirstKnot(), &last = railSegment->LastKnot();
    // At equal distances the last knot is taken.
    const bool nearFirst = SquaredScreenDistance(*mainCam, first.position, pointer.position) <
                           SquaredScreenDistance(*mainCam, last.position, pointer.position);
    selectedTrainRails = railSegment;
    selectedKnot = nearFirst ? first : last;
    ShowOptionsForNode(selectedKnot.position, selectedKnot.rotation);
    TryUpdateCameraFocus(selectedKnot.position);
}

void JourneyMaker::TryUpdateCameraFocus(Vec3 position) {
    // A node already inside the central area leaves the camera still.
    if (!cameraController->IsWorldPosInFocus(position, viewPortFocusedNormalizedArea)) {
        cameraController->ReCentre(position);
    }
}
