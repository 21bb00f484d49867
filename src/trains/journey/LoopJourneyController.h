#pragma once

#include "engine/scene/SceneComponent.h"

class JourneyController;
class TrainCharacter;

/// One stretch of an endless journey, with all that moves along with it.
struct LoopSegment {
    static void Describe(TypeBuilder<LoopSegment>& type);

    void Shift(Vec3 offset) const;

    Ref<Transform> environmentSegment;
    Ref<Transform> railNodesParent;
    std::vector<Ref<Transform>> interactables;
    std::vector<Ref<Transform>> cameraFocusPoints;
};

/// Makes a row of segments along x endless, by moving the one that has fallen behind to the front.
class LoopJourneyController : public SceneComponent {
public:
    static constexpr float SegmentLength = 40;

    static void Describe(TypeBuilder<LoopJourneyController>& type);

private:
    void OnStarted() override;
    void OnLateFrame() override;

    void MoveFirstSegmentToEnd();
    void MoveLastSegmentToStart();

    std::vector<LoopSegment> loopSegments;  ///< Always in their order along x.
    // Taken off the engine's x while it runs towards +x, and towards -x.
    int forward = 0;
    int backward = -10;

    Ref<JourneyController> journeyController;
    Ref<TrainCharacter> trainCharacter;
    Vec3 wholeLength;
    int firstIndex = 0;
    int lastIndex = 0;
};
