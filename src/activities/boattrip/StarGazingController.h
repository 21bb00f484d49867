#pragma once

#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"

namespace CGV::BoatTrip::StarGazing {

class StarGazingConstellation;
class StarGazingInput;
class StarGazingStar;

/// The constellation game: which picture is in the sky, and which star the drawing goes on from.
class StarGazingController : public SceneComponent {
public:
    enum class ValidationResult { Failed = 0, Succeeded = 1, Completed = 2 };
    static constexpr float pointRadius = 0.35f;

    static void Describe(TypeBuilder<StarGazingController>& type);

    /// Shows the next constellation.
    void InitStargazing();
    /// On a star near enough, moves `position` onto it and makes it the one the drawing goes on from.
    ValidationResult ValidatePosition(Vec3& position);
    void RestoreStarsColor();
    /// Swings a hint line from the current star to the next one to draw.
    void InviteToPlay();
    void PreviewCurrent();
    void FireStarGazingInputEvent() { OnStargazingInput.Invoke(); }

    Ref<StarGazingConstellation> CurrentLevel() const { return currentLevel; }
    Ref<StarGazingStar> CurrentStar() const { return currentStar; }
    bool IsStargazingInit() const { return isStargazingInit; }
    /// The points drawn, for each star of the picture.
    float CompletionPercent() const;
    float NegativeAndPositiveRandomValue() const;

    Event<> OnConstellationInit;
    Event<> OnStargazingInput;

private:
    void OnStarted() override;
    void ActivateLevel();
    void SelectNextLevel();
    void ResetLevel();
    TimedRoutine InviteAfter(float seconds);

    std::vector<Ref<StarGazingConstellation>> levels;
    Ref<StarGazingConstellation> currentLevel;
    std::vector<Ref<StarGazingStar>> activeStar;
    int currentLevelIndex = 0;
    Ref<StarGazingInput> stargazingInput;
    Ref<StarGazingStar> currentStar;
    bool isStargazingInit = false;
    RoutineHandle firstInviteRoutine;
};

}  // namespace CGV::BoatTrip::StarGazing
