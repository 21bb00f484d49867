/*
 * Swaps a tile's "coming soon" picture for the real one, with a bounce, the first time the whole
 * tile lies inside the scroll view. Start-up reads from the preferences whether that has happened
 * and picks the picture; after that each frame tests the tile's corners until it has. Both steps
 * do nothing while the journey's requirements are unmet.
 */
#include "frontend/widgets/BounceToRevealLocation.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"

namespace Cindergrove::Scripts::UI::Buttons {

void BounceToRevealLocation::Describe(TypeBuilder<BounceToRevealLocation>& type) {
    using Self = BounceToRevealLocation;
    type.Field("image", &Self::image);
    type.Field("comingSoonSprite", &Self::comingSoonSprite);
    type.Field("newLocationSprite", &Self::newLocationSprite);
    type.Field("journeyData", &Self::journeyData);
    type.Field("scrollViewRect", &Self::scrollViewRect);
    type.Field("lightRay", &Self::lightRay);
    type.Field("audioPlayer", &Self::audioPlayer);
    type.Field("preferenceKey", &Self::preferenceKey);
    type.Property("hasSeen", &Self::hasSeen);
}

void BounceToRevealLocation::OnStarted() {
    if (!IsAvailable()) return;
    if (Preferences::HasKey(preferenceKey)) hasSeen = Preferences::GetInt(preferenceKey) == 1;
    image->SetSprite(hasSeen ? newLocationSprite : comingSoonSprite);
    lightRay->GetObject().SetActive(false);
}

void BounceToRevealLocation::OnFrame() {
    if (hasSeen || !IsAvailable() || !IsImageFullyVisible(*scrollViewRect, image->GetRectTransform())) return;
    // Set before the animation starts, or the next frame would start it again. The preference is
    // written now too, not when the bounce ends.
    hasSeen = true;
    Preferences::SetInt(preferenceKey, 1);
    BounceToReveal();
}

bool BounceToRevealLocation::IsImageFullyVisible(const RectTransform& scrollViewRect, const RectTransform& imageRect) {
    const Rect view = scrollViewRect.GetRect();
    return std::ranges::all_of(imageRect.WorldCorners(), [&](Vec3 corner) {
        // Corners are compared in the scroll view's own space, where its rectangle is defined, so
        // its position and scale on screen do not matter.
        const Vec3 local = scrollViewRect.GetTransform().InverseTransformPoint(corner);
        return local.x >= view.x && local.x <= view.Max().x && local.y >= view.y && local.y <= view.Max().y;
    });
}

void BounceToRevealLocation::BounceToReveal() {
    Transform& tile = image->GetTransform();
    // The picture changes at 1.4 seconds, while the scale is 0 and the swap cannot be seen. The
    // tile settles at 2.2, and the ray has shrunk away and is switched off at 2.7.
    Tweens::Sequence(tile)
        .Append(Tweens::Scale(tile, Vec3(1.3f), 1).SetEase(Ease::InBounce))
        .Append(Tweens::Scale(tile, Vec3(0), 0.4f))
        .AppendCallback({this, &BounceToRevealLocation::ShowNewLocation})
        .Append(Tweens::Scale(tile, Vec3(1.3f), 0.5f))
        .Append(Tweens::Scale(tile, Vec3(1), 0.3f))
        .Append(Tweens::Scale(lightRay->GetTransform(), Vec3(0), 0.5f))
        .AppendCallback({this, [this] { lightRay->GetObject().SetActive(false); }});
}

/// Half-way through the reveal, with the tile shrunk to nothing.
void BounceToRevealLocation::ShowNewLocation() {
    image->SetSprite(newLocationSprite);
    lightRay->GetObject().SetActive(true);
    Transform& ray = lightRay->GetTransform();
    constexpr float Turned = -90;  // Degrees; read back in [0, 360), so the turn is tweened as a number.
    const float from = ray.LocalEulerAngles().z;
    // Runs beside the sequence, not in it: started at 1.4 seconds, it ends at 2.4, while the ray
    // is shrinking. A ray that starts at 0 degrees makes a quarter turn, one at 90 a half turn.
    Tweens::To(ray, [from] { return from; }, [&ray](float z) { ray.SetLocalEulerAngles({0, 0, z}); }, Turned, 1);
    if (audioPlayer) audioPlayer->PlayAudio2D();
}

}  // namespace Cindergrove::Scripts::UI::Buttons
