#pragma once

#include "engine/assets/Asset.h"
#include "input/recognisers/TouchInputs.h"

class Camera;
class LineRenderer;
class ObjectTemplate;
class ParticleSystem;
// clang-format off
namespace Cindergrove::Scripts::Audio { class AudioPlayer; }
// clang-format on

namespace CGV::BoatTrip::StarGazing {

class StarGazingController;

/// The finger on the sky. It draws a line that snaps from star to star, sparkling and chiming at each.
class StarGazingInput : public Input::AbstractTouchable {
public:
    enum class StargazingDraggingEnum { Idle = 0, Waiting = 1, Dragging = 2, Hovering = 3 };

    static constexpr const char* DragLoopLayer = "cgv_saltmarrow_sfx_stargazing_activity_sparkle_loop";
    static constexpr const char* ConnectionSound = "cgv_saltmarrow_sfx_stargazing_activity_star_connect";

    static void Describe(TypeBuilder<StarGazingInput>& type);

    /// A line that swings to and fro between the two, until the child draws.
    void StartInviteToPlay(Vec3 start, Vec3 target);
    /// Clears every line and the count of points.
    void ResetLevel();
    Ref<LineRenderer> CurrentLine() const { return lineRenderer; }

    int PointsAdded = 0;
    bool IsGameInit = false;

protected:
    void OnCreated() override;
    void HandleDragUpdate(PointerEvent& pointer) override;
    void HandleDragBegin(PointerEvent& pointer) override;
    void HandleDragEnd(PointerEvent& pointer) override;
    void HandleTouchEnd(PointerEvent& pointer) override;

private:
    Vec3 GetPointerPosition(const PointerEvent& pointer) const;
    void InitNewLineRendere();
    void AddPositionToLineRenderer(Vec3 position);
    void Connect(Vec3 position);
    void StopDragLoop() const;
    TimedRoutine InviteToPlay(Vec3 start, Vec3 target);

    AssetRef<ObjectTemplate> lineRendererTemplate;
    Ref<Transform> rootActivityTransform;
    Ref<Camera> mainCamera;
    Ref<ParticleSystem> dragUpdateParticleEffect;
    Ref<ParticleSystem> connectionParticleEffect;
    float inviteToPlaySpeed = 0.5f;
    Ref<Cindergrove::Scripts::Audio::AudioPlayer> audioPlayer;
    std::vector<Ref<LineRenderer>> oldLineRenderers;
    Ref<StarGazingController> stargazingController;
    Ref<LineRenderer> initialLineRenderer;
    Ref<LineRenderer> lineRenderer;
    int lineIndex = 0;
    bool inviteToPlayRunning = false;
    StargazingDraggingEnum state = StargazingDraggingEnum::Idle;
};

}  // namespace CGV::BoatTrip::StarGazing
