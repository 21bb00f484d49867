#pragma once

#include <map>
#include <unordered_set>

#include "creator/builder/IJourneyMakerCanvasClearer.h"
#include "creator/persistence/IJourneyMakerPersistanceService.h"
#include "engine/events/SceneEvent.h"
#include "engine/events/Subject.h"
#include "engine/math/Bounds.h"
#include "trains/rails/TrainRails.h"

class Button;
class Camera;
class Canvas;
class CameraController;
class Collider;
class Graphic;
class PointerEvent;
class RectTransform;

/// The railway that the child lays on a grid. It owns the pieces: it tests a candidate against the placement rules,
/// lays straights, quarter turns and bridges as ordinary rail segments, deletes them, keeps them in step with the saved
/// creation, and shows the arrows and the delete button at the selected node. A piece is one cell long, or two for a
/// bridge; pieces join only knot to knot.
class JourneyMaker : public SceneComponent, public IJourneyMakerCanvasClearer {
public:
    static constexpr const char* PermanentTag = "Permanent";

    static void Describe(TypeBuilder<JourneyMaker>& type);

    const std::shared_ptr<RailList>& RailSegments() const { return railSegments; }
    const std::vector<Ref<Collider>>& EnvironmentObstacles() const { return environmentObstacles; }
    Bounds GroundBounds() const { return groundBounds; }
    Subject<Ref<TrainRails>>& WasCleared() { return wasCleared; }

    void AddEnvironmentObstacle(Ref<Collider> obstacle);
    void RemoveEnvironmentObstacle(Ref<Collider> obstacle);
    void Refocus(Vec3 position) { TryUpdateCameraFocus(position); }
    void Clear() override;

    /// `errorID` is 0 when it may be laid; else the first rule that it breaks (see JourneyMakerRules.cpp).
    bool CanPlaceNewRailSegment(int& errorID, Vec3 startNodePos, Quat startNodeRotation, Vec3 endNodePos,
                                Quat endNodeRotation) const;
    Ref<TrainRails> LayNewRailSegment(bool persist, bool isInitialization, Vec3 startPos, Quat startRotation,
                                      Vec3 endPosition, Quat endRotation);
    /// Saved, from a node: `positionChange` is in the node's frame, and the end turns by `angleChange` degrees.
    Ref<TrainRails> LayNewRailSegment(Vec3 startPos, Quat startRotation, Vec3 positionChange, float angleChange);
    /// False for a permanent piece, or one that is not live.
    bool DeleteRailSegment(Ref<TrainRails> railSegment, bool playFxs, bool persist);
    void DeleteSegmentsAroundNode(Vec3 nodeWorldPos);

    /// True when at least one arrow was shown.
    bool ShowOptionsForNode(Vec3 nodePos, Quat nodeRotation);
    void RefreshOptionsForNode();
    void HideAllButtons();

    static float DotOfRotatedForwardVectors(Quat rotationA, Quat rotationB);
    static bool Approximately(const BezierKnot& knotA, const BezierKnot& knotB);

private:
    using Prop = IJourneyMakerPersistanceService::Prop;
    struct NodeOptions;

    void OnCreated() override;
    void OnStarted() override;
    TimedRoutine Start();

    void BootstrapPersistance(std::span<const TrackSegment> savedTracks);
    Ref<TrainRails> NewRailSegment(Vec3 nodePosition_A, Quat nodeRotation_A, Vec3 nodePosition_B, Quat nodeRotation_B);
    Ref<TrainRails> NewBridge(Vec3 bridgeStartPos, Quat bridgeStartRotation, Vec3 bridgeEndPos, Quat bridgeEndRotation);
    bool IsRestorable(const TrackSegment& record) const;
    bool ClosesLoop(const TrainRails& laid) const;
    void EmitDust(const TrainRails& railSegment);
    bool IsLive(const TrainRails& railSegment) const;

    // Taps.
    void HandleEmptyAreaTap(PointerEvent& pointer);
    bool EvaluateTappedSegment(const PointerEvent& pointer, Ref<TrainRails>& tappedSegment) const;
    void HandleRailSegmentTap(Ref<TrainRails> railSegment, const PointerEvent& pointer);
    void TryUpdateCameraFocus(Vec3 position);

    // The options at a node (JourneyMakerOptions.cpp).
    Quat NodeRotation(Vec3 nodePos, Quat given) const;
    void ShowDeleteOptions(const std::shared_ptr<NodeOptions>& node);
    void OrientArrows(Quat nodeRotation);
    int ShowStraightOption(const std::shared_ptr<NodeOptions>& node, bool isBack, int& errorID);
    int ShowTurnOption(const std::shared_ptr<NodeOptions>& node, bool isBack, float side, int& errorID);
    void ShowArrow(Ref<Button> button, Vec3 worldPos, Action<> action);
    void ShowButton(Ref<Button> button, Vec3 worldPos, Action<> onTapAction);
    void ShowSegmentDeleteButton(Ref<TrainRails> railSegment);
    void DeleteOne(Vec3 nodePos, Ref<TrainRails> railSegment);
    TimedRoutine UpdateCanvasPositonRoutine(Ref<RectTransform> targetRect, Vec3 worldPos);
    TimedRoutine AnimateInRoutine(Ref<RectTransform> targetRect, float delay);
    TimedRoutine FadeInRoutine(Ref<Graphic> targetGraphic, float delay);
    std::vector<Ref<Button>> Arrows() const;

    AssetRef<ObjectTemplate> segmentTemplate;
    AssetRef<ObjectTemplate> bridgeTemplate;
    Ref<Canvas> uiCanvas;
    Ref<RectTransform> greenCircle;
    Ref<Button> button_Arrow_Straight_FWD;
    Ref<Button> button_Arrow_Left_FWD;
    Ref<Button> button_Arrow_Right_FWD;
    Ref<Button> button_Arrow_Straight_Back;
    Ref<Button> button_Arrow_Left_Back;
    Ref<Button> button_Arrow_Right_Back;
    std::vector<Ref<SceneObject>> branchedArrowsVariants;
    std::vector<Ref<SceneObject>> simpleArrowsVariants;
    Ref<Button> buttonTemplate_DeleteSegment;
    Ref<ParticleSystem> dustParticleSystem;
    Ref<CameraController> cameraController;
    LayerMask obstacleLayerMask;
    std::shared_ptr<RailList> railSegments = std::make_shared<RailList>();
    std::map<Handle, TrackSegment> railsToSegments;  ///< By the piece's handle, which no later piece reuses.
    float gridSize = 10;
    Ref<Camera> mainCam;
    Ref<TrainRails> selectedTrainRails;
    BezierKnot selectedKnot;
    SceneEvent<> TrackSegmentPlaced;
    SceneEvent<> TrackSegmentDeleted;
    SceneEvent<> TrackButtonPressed;
    std::vector<Ref<Collider>> environmentObstacles;
    Ref<Collider> groundCollider;
    Ref<IJourneyMakerPersistanceService> persistanceService;
    Bounds groundBounds;
    std::int64_t routineRequest = 0;
    std::unordered_set<Collider*> staticObstacles;  ///< Only compared, never followed.
    std::optional<TrackSegment> firstSegment;
    Subject<Ref<TrainRails>> wasCleared;
    float railSegmentTapCooldown = 0.25f;
    float railSegmentTapTime = 0;
    Vec2 viewPortFocusedNormalizedArea{0.6f, 0.6f};
    int canvasPositonRoutineBatchID = 0;
};
