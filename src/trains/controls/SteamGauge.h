#pragma once

#include "core/utils/Noise.h"
#include "engine/scene/SceneComponent.h"

class JourneyController;
class RectTransform;
class TrainMovementController;

/// Base of the interface elements that show the engine's speed as steam pressure, and tremble when it is high.
class SteamGauge : public SceneComponent {
public:
    static void Describe(TypeBuilder<SteamGauge>& type);

protected:
    static constexpr int NoiseKeys = 10;
    static constexpr float CruisingPressure = 0.67f;

    explicit SteamGauge(float shakeMultiplier) : steamPressureShakeMultiplier(shakeMultiplier) {}

    void OnStarted() override;

    TrainMovementController& Train() const;
    /// The speed as a multiple of the cruising speed; 0 when going backwards.
    float Pace() const;
    /// Returns whether the shake has come round to its beginning.
    bool AdvanceShake();
    /// Each component is in 0..1.
    Vec2 Tremble(float cyclesPerSecond) const { return noise2D.Evaluate(shakeTime * cyclesPerSecond); }
    void RenewNoise() { noise2D = Noise::D2(NoiseKeys); }
    /// From where the element stood at the start.
    void SetOffset(Vec2 offset) const;
    /// Takes most of the swing out of the needle.
    void Release();

    Ref<JourneyController> journeyController;
    float steamPressureShakeMultiplier;  ///< Canvas units.
    float needleAngleChangeVelocity = 0;
    bool isPressed = false;

private:
    Noise::D2 noise2D{0};
    float shakeTime = 0;
    Ref<RectTransform> thisRect;
    Vec2 initAnchoredPos;
};
