/*
 * Runs a star-joining game over a list of constellations taken in turn. InitStargazing hides the
 * old level, reveals the next, makes its first star current and schedules an invitation to play.
 * ValidatePosition then moves the current star on whenever a given point lands near another star
 * of the level. The input component is fetched on start and has to be there before a level begins,
 * since it shows the invitations and holds the points that progress is worked out from.
 */
#include "activities/boattrip/StarGazingController.h"

#include "activities/boattrip/StarGazingConstellation.h"
#include "activities/boattrip/StarGazingInput.h"
#include "activities/boattrip/StarGazingStar.h"
#include "engine/math/Random.h"

namespace CGV::BoatTrip::StarGazing {

void StarGazingController::Describe(TypeBuilder<StarGazingController>& type) {
    using Self = StarGazingController;
    type.Field("levels", &Self::levels);
    type.Property("CurrentLevel", &Self::CurrentLevel);
    type.Property("currentLevelIndex", &Self::currentLevelIndex);
    type.Property("currentStar", &Self::CurrentStar);
    type.Property("IsStargazingInit", &Self::IsStargazingInit);
    type.Property("CompletionPercent", &Self::CompletionPercent);
    type.Operation("InitStargazing", &Self::InitStargazing);
    type.Operation("InviteToPlay", &Self::InviteToPlay);
    type.Operation("PreviewCurrent", &Self::PreviewCurrent);
    type.Operation("FireStarGazingInputEvent", &Self::FireStarGazingInputEvent);
}

void StarGazingController::OnStarted() { stargazingInput = GetComponent<StarGazingInput>(); }

void StarGazingController::InitStargazing() {
    ActivateLevel();
    OnConstellationInit.Invoke();
    isStargazingInit = true;
}

void StarGazingController::ActivateLevel() {
    SelectNextLevel();
    if (!currentLevel) return;
    const std::vector<Ref<StarGazingStar>>& stars = currentLevel->Stars();
    currentStar = stars.empty() ? nullptr : stars.front();
    if (currentStar) currentStar->Highlight(currentLevel->GlowColor);
    activeStar.insert(activeStar.end(), stars.begin(), stars.end());
    // Drops an invitation still waiting from the level before; its star count was checked for that
    // level, not this one.
    firstInviteRoutine.Stop();
    if (stars.size() >= 2) firstInviteRoutine = StartRoutine(InviteAfter(1.1f));
    RestoreStarsColor();
}

TimedRoutine StarGazingController::InviteAfter(float seconds) {
    co_await Seconds(seconds);
    // Read after the wait, without checking the size again: ActivateLevel starts this only with
    // two stars or more, and stops it when the level changes.
    const std::vector<Ref<StarGazingStar>>& stars = currentLevel->Stars();
    stargazingInput->StartInviteToPlay(stars[0]->GetTransform().Position(), stars[1]->GetTransform().Position());
}

void StarGazingController::SelectNextLevel() {
    // Hiding comes before revealing: with a single level both act on the same constellation, and
    // it has to end up shown.
    ResetLevel();
    if (levels.empty()) return;
    currentLevel = levels.at(currentLevelIndex);
    currentLevelIndex = (currentLevelIndex + 1) % static_cast<int>(levels.size());
    currentLevel->Reveal();
}

void StarGazingController::ResetLevel() {
    activeStar.clear();
    stargazingInput->ResetLevel();
    if (currentLevel) currentLevel->Hide();
}

// On success position is snapped to the star's own and that star becomes current; on failure
// neither changes.
StarGazingController::ValidationResult StarGazingController::ValidatePosition(Vec3& position) {
    if (!isStargazingInit) return ValidationResult::Failed;
    const auto isNear = [&](const StarGazingStar& star) {
        return Distance(position, star.GetTransform().Position()) <= pointRadius;
    };
    // Staying near the current star does not count as reaching it again.
    if (currentStar && isNear(*currentStar)) return ValidationResult::Failed;
    // The first star in list order within pointRadius wins, even if a later one is closer.
    for (const Ref<StarGazingStar>& star : activeStar) {
        if (!star || !isNear(*star)) continue;
        position = star->GetTransform().Position();
        currentStar = star;
        RestoreStarsColor();
        return ValidationResult::Succeeded;
    }
    return ValidationResult::Failed;
}

void StarGazingController::RestoreStarsColor() {
    if (!currentLevel) return;
    for (const Ref<StarGazingStar>& star : currentLevel->Stars()) {
        star == currentStar ? star->Highlight(currentLevel->GlowColor) : star->ResetHighlight();
    }
}

void StarGazingController::InviteToPlay() {
    if (!currentLevel || !currentStar) return;
    const std::vector<Ref<StarGazingStar>>& stars = currentLevel->Stars();
    Ref<StarGazingStar> target;
    for (const Ref<StarGazingStar>& star : stars) {
        if (star != currentStar && !star->IsConnected()) {
            target = star;
            break;
        }
    }
    // With the other stars all connected, points to the next in the list, wrapping round: index 4
    // of 5 gives (4 + 1) % 5 = 0.
    if (!target) {
        const auto at = std::ranges::find(stars, currentStar);
        const std::size_t index = at == stars.end() ? 0 : (at - stars.begin() + 1) % stars.size();
        target = stars[index];
    }
    stargazingInput->StartInviteToPlay(currentStar->GetTransform().Position(), target->GetTransform().Position());
}

void StarGazingController::PreviewCurrent() {
    if (currentLevel) currentLevel->Preview();
}

// A fraction, not a figure out of 100: 3 points over 4 stars give 0.75. Without a level or stars
// it is 0, which avoids dividing by zero.
float StarGazingController::CompletionPercent() const {
    if (!currentLevel || currentLevel->Stars().empty()) return 0;
    return static_cast<float>(stargazingInput->PointsAdded) / static_cast<float>(currentLevel->Stars().size());
}

float StarGazingController::NegativeAndPositiveRandomValue() const { return Random::Range(-1.0f, 1.0f); }

}  // namespace CGV::BoatTrip::StarGazing
