/*
 * Sends a star along a list of designed paths, one flight per call, taking the paths in turn. A
 * flight copies the path's points, switches the star on at the first and tweens it through the
 * rest; when the tween ends, the caller's callback runs and then the star is switched off.
 */
#include "activities/boattrip/ShootingStarController.h"

#include "activities/boattrip/ShootingStar.h"
#include "engine/tween/Tweens.h"
#include "services/audio/AudioPlayer.h"

namespace CGV::BoatTrip {

void ShootingStarController::StarPath::Describe(TypeBuilder<StarPath>& type) { type.Field("Path", &StarPath::Path); }

void ShootingStarController::Describe(TypeBuilder<ShootingStarController>& type) {
    using Self = ShootingStarController;
    type.Field("shootingStarPaths", &Self::shootingStarPaths);
    type.Field("shootingStar", &Self::shootingStar);
    type.Field("ease", &Self::ease);
    type.Field("audioPlayer", &Self::audioPlayer);
    type.Property("pathIndex", &Self::pathIndex);
    // The wrapper calls SendStar with its default, empty callback.
    type.Operation("SendStar", +[](Self& self) { self.SendStar(); });
}

// With three paths the index runs 0, 1, 2, 0. An empty list makes at() throw before the modulo
// could divide by zero.
const ShootingStarController::StarPath& ShootingStarController::GetStarPath() {
    const StarPath& path = shootingStarPaths.at(pathIndex);
    pathIndex = (pathIndex + 1) % static_cast<int>(shootingStarPaths.size());
    return path;
}

void ShootingStarController::SendStar(Action<> onComplete) {
    std::vector<Vec3> points;
    for (const Ref<Transform>& point : GetStarPath().Path) points.push_back(point->Position());
    // A path without points still uses up its turn, and onComplete is not called.
    if (points.empty()) return;
    if (audioPlayer) audioPlayer->PlayAudio3D();
    // A flight still under way ends first, so that its end does not switch off this one.
    Transform& star = shootingStar->GetTransform();
    Tweens::Complete(star);
    shootingStar->ToggleActive(true);
    star.SetPosition(points.front());
    // The star already stands on the first point, so only the others are flown to.
    const std::span<const Vec3> onwards(points.begin() + 1, points.end());
    Tweens::Path(star, onwards, flightDuration).SetEase(ease).OnComplete({this, [this, onComplete] {
                                                                              onComplete();
                                                                              shootingStar->ToggleActive(false);
                                                                          }});
}

}  // namespace CGV::BoatTrip
