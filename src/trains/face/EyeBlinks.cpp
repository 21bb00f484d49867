/*
 * Shows open or shut eyes by shifting the face's texture offset. One routine decides when to
 * blink, and another opens the eyes 0.1 seconds after each blink. The first measures its pauses
 * from lastBlinkTime, so a Blink called from elsewhere also puts off the next occasional one.
 */
#include "trains/face/EyeBlinks.h"

#include "core/utils/Utils.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float ShortestPause = 3, LongestPause = 5;
}

void EyeBlinks::Describe(TypeBuilder<EyeBlinks>& type) {
    type.Field("faceRenderer", &EyeBlinks::faceRenderer);
    type.Property("lastBlinkTime", &EyeBlinks::lastBlinkTime);
    type.Operation("Blink", &EyeBlinks::Blink);
}

void EyeBlinks::OnStarted() {
    BlinkOccasionally(ShortestPause, LongestPause);
    isInitialized = true;
}

void EyeBlinks::OnActivated() {
    // Until OnStarted has run this does nothing; later activations start the pauses afresh.
    if (isInitialized) BlinkOccasionally(ShortestPause, LongestPause);
}

void EyeBlinks::Blink() {
    lastBlinkTime = Time::Now();
    CloseEyes();
    // Otherwise the reopening of a blink begun 0.05 seconds ago would cut this one short.
    reopenRoutine.Stop();
    reopenRoutine = StartRoutine(Utils::DoAfter(blinkTime, [this] { OpenEyes(); }));
}

void EyeBlinks::BlinkOccasionally(float intervalMin, float intervalMax) {
    blinkingRoutine.Stop();
    blinkingRoutine = StartRoutine(KeepBlinking(intervalMin, intervalMax));
}

void EyeBlinks::StopOccasionalBlinking() {
    blinkingRoutine.Stop();
    reopenRoutine.Stop();
}

TimedRoutine EyeBlinks::KeepBlinking(float intervalMin, float intervalMax) {
    constexpr float DoubleBlinkInterval = 0.5f, LongPause = 0.8f;
    for (float interval = intervalMin;; co_await NextFrame()) {
        if (Time::Now() - lastBlinkTime < interval) continue;
        // Between 3 and 5 seconds, a pause above 4.6 counts as long and makes the next one 0.5.
        // That short one is not long itself, so the pause after it is random again.
        const bool wasLong = InverseLerp(intervalMin, intervalMax, interval) > LongPause;
        interval = wasLong ? DoubleBlinkInterval : Random::Range(intervalMin, intervalMax);
        Blink();
    }
}

void EyeBlinks::OpenEyes() {
    lastBlinkTime = Time::Now();
    faceRenderer->Values().SetVector("_BaseMap_ST", {0.5f, 1, 0, 0});
}

void EyeBlinks::CloseEyes() { faceRenderer->Values().SetVector("_BaseMap_ST", {0.5f, 1, -0.5f, 0}); }
