/*
 * Turns touches into lines between stars. A drag asks the controller whether the finger is on a
 * star; a hit fixes a point there, and a loose end then follows the finger until the next hit. A
 * tap can also fix a point, through Connect, but adds no loose end. lineIndex is the slot the next
 * point goes into. The drag, tap and hint code share it together with lineRenderer and state, and
 * ResetLevel puts them back to their starting values.
 */
#include "activities/boattrip/StarGazingInput.h"

#include "activities/boattrip/StarGazingController.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/loading/ObjectTemplate.h"
#include "services/audio/AudioPlayer.h"

namespace CGV::BoatTrip::StarGazing {

using Result = StarGazingController::ValidationResult;

void StarGazingInput::Describe(TypeBuilder<StarGazingInput>& type) {
    using Self = StarGazingInput;
    type.Base<Touchable>();
    type.Field("lineRendererTemplate", &Self::lineRendererTemplate);
    type.Field("rootActivityTransform", &Self::rootActivityTransform);
    type.Field("mainCamera", &Self::mainCamera);
    type.Field("dragUpdateParticleEffect", &Self::dragUpdateParticleEffect);
    type.Field("connectionParticleEffect", &Self::connectionParticleEffect);
    type.Field("inviteToPlaySpeed", &Self::inviteToPlaySpeed);
    type.Field("audioPlayer", &Self::audioPlayer);
    type.Field("initialLineRenderer", &Self::initialLineRenderer);
    type.Property("lineRenderer", &Self::lineRenderer);
    type.Property("lineIndex", &Self::lineIndex);
    type.Property("inviteToPlayRunning", &Self::inviteToPlayRunning);
    type.Property("state", &Self::state);
    type.Property("PointsAdded", &Self::PointsAdded);
    type.Property("IsGameInit", &Self::IsGameInit);
}

void StarGazingInput::OnCreated() {
    AbstractTouchable::OnCreated();
    lineRenderer = initialLineRenderer;
    stargazingController = GetComponent<StarGazingController>();
}

Vec3 StarGazingInput::GetPointerPosition(const PointerEvent& pointer) const {
    // The third value is a distance from the camera. With the camera at z = -10 and looking along
    // +z, depth is 10 and the point lands on the plane z = 0.
    const float depth = -mainCamera->GetTransform().Position().z;
    return mainCamera->ScreenToWorldPoint({pointer.position, depth});
}

void StarGazingInput::InitNewLineRendere() {
    const Ref<SceneObject> line =
        Instantiate(lineRendererTemplate, GetTransform().LocalPosition(), Quat(), rootActivityTransform);
    lineRenderer = line->GetComponent<LineRenderer>();
    // Kept so that ResetLevel can destroy it. The initial line isn't put in this list, so it
    // outlives a reset.
    oldLineRenderers.push_back(lineRenderer);
}

// Writes at lineIndex without moving it on; a caller that wants to keep the point raises the index
// itself.
void StarGazingInput::AddPositionToLineRenderer(Vec3 position) {
    lineRenderer->SetPositionCount(lineIndex + 1);
    lineRenderer->SetPosition(lineIndex, position);
    ++PointsAdded;
    if (lineIndex > 0) IsGameInit = true;
}

void StarGazingInput::HandleDragBegin(PointerEvent& pointer) {
    Vec3 position = GetPointerPosition(pointer);
    dragUpdateParticleEffect->GetTransform().SetPosition(position);
    dragUpdateParticleEffect->Play();
    stargazingController->OnStargazingInput.Invoke();
    state = StargazingDraggingEnum::Hovering;
    if (stargazingController->ValidatePosition(position) == Result::Succeeded) {
        // The hint's line exists until the reset, so it is emptied here to vanish from the sky.
        if (inviteToPlayRunning) lineRenderer->SetPositionCount(0);
        InitNewLineRendere();
        lineIndex = 0;
        AddPositionToLineRenderer(position);
        // Point 0 is fixed on the star; point 1 is the loose end that HandleDragUpdate moves with
        // the finger.
        lineIndex = 1;
        lineRenderer->SetPositionCount(2);
    } else {
        AddPositionToLineRenderer(position);
    }
    inviteToPlayRunning = false;
    if (!audioPlayer->IsPlaying2D(DragLoopLayer)) audioPlayer->PlayAudio2D(DragLoopLayer);
}

void StarGazingInput::HandleDragUpdate(PointerEvent& pointer) {
    if (state != StargazingDraggingEnum::Dragging && state != StargazingDraggingEnum::Hovering) return;
    stargazingController->OnStargazingInput.Invoke();
    Vec3 position = GetPointerPosition(pointer);
    const Result result = stargazingController->ValidatePosition(position);
    dragUpdateParticleEffect->GetTransform().SetPosition(position);
    if (result == Result::Succeeded) {
        Connect(position);
        // Connect has moved lineIndex on, so the loose end needs a new point. From lineIndex 1, a
        // hit fixes point 1, raises the index to 2 and makes the count 3; the last line below then
        // writes point 2.
        lineRenderer->SetPositionCount(lineIndex + 1);
    }
    state = StargazingDraggingEnum::Dragging;
    lineRenderer->SetPosition(lineIndex, position);
}

void StarGazingInput::HandleDragEnd(PointerEvent&) {
    dragUpdateParticleEffect->Stop();
    StopDragLoop();
}

void StarGazingInput::HandleTouchEnd(PointerEvent& pointer) {
    if (state == StargazingDraggingEnum::Dragging) {
        StopDragLoop();
        state = StargazingDraggingEnum::Waiting;
        // Cuts off the loose end: with lineIndex 2 the line keeps points 0 and 1.
        if (!inviteToPlayRunning) lineRenderer->SetPositionCount(lineIndex);
        return;
    }
    // A tap on a star during a hint goes on in the hint's own line: its start is point 0 and
    // lineIndex is 1, so the swinging end becomes fixed.
    Vec3 position = GetPointerPosition(pointer);
    if (stargazingController->ValidatePosition(position) != Result::Succeeded) return;
    stargazingController->OnStargazingInput.Invoke();
    inviteToPlayRunning = false;
    Connect(position);
}

/// The line reaches a star: it sparkles and chimes, and the line goes on from it.
void StarGazingInput::Connect(Vec3 position) {
    AddPositionToLineRenderer(position);
    connectionParticleEffect->GetTransform().SetPosition(position);
    connectionParticleEffect->Play();
    audioPlayer->PlayAudio2D(ConnectionSound);
    ++lineIndex;
}

void StarGazingInput::StopDragLoop() const {
    if (audioPlayer->IsPlaying2D(DragLoopLayer)) audioPlayer->StopAudio2D(DragLoopLayer);
}

void StarGazingInput::StartInviteToPlay(Vec3 start, Vec3 target) {
    if (!inviteToPlayRunning) StartRoutine(InviteToPlay(start, target));
}

TimedRoutine StarGazingInput::InviteToPlay(Vec3 start, Vec3 target) {
    InitNewLineRendere();
    inviteToPlayRunning = true;
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, start);
    lineIndex = 1;
    state = StargazingDraggingEnum::Waiting;
    // Held apart from lineRenderer, which a drag can switch to a new line. Destroying the line
    // empties this Ref and ends the loop.
    const Ref<LineRenderer> line = lineRenderer;
    for (float t = 0; inviteToPlayRunning && line; co_await NextFrame()) {
        t += Time::DeltaTime() * inviteToPlaySpeed;
        // PingPong runs from 0 to 1 and back: t = 1.5 gives 0.5, halfway home. At the default
        // speed of 0.5, one way takes 2 seconds.
        line->SetPosition(1, start + (target - start) * PingPong(t, 1));
    }
}

void StarGazingInput::ResetLevel() {
    state = StargazingDraggingEnum::Idle;
    IsGameInit = false;
    // StopAllRoutines cuts a hint off without clearing this flag, and StartInviteToPlay would
    // refuse further hints while it stayed set.
    inviteToPlayRunning = false;
    for (const Ref<LineRenderer>& line : oldLineRenderers) {
        if (line) Destroy(&line->GetObject());
    }
    // The lines just destroyed are gone for good: drawing goes on in the scene's own line.
    oldLineRenderers.clear();
    lineRenderer = initialLineRenderer;
    lineRenderer->SetPositionCount(0);
    lineIndex = 0;
    PointsAdded = 0;
    StopAllRoutines();
}

}  // namespace CGV::BoatTrip::StarGazing
