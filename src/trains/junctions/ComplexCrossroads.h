#pragma once

#include "trains/junctions/Crossroad.h"
#include "trains/rails/TrainRails.h"

/// The segments that several crossroads share: all those on and below its object at the start.
class BifurcationSharedRails : public SceneComponent {
public:
    const RailList& AllBifurcationRails() const { return allBifurcationRails; }

private:
    void OnStarted() override { allBifurcationRails = GetObject().GetComponentsInChildren<TrainRails>(); }

    RailList allBifurcationRails;
};

/// A crossroad that also manages scenery: it shows both branches as the engine comes, and afterwards takes away the
/// one not taken.
class ComplexCrossroads : public Crossroad {
public:
    static void Describe(TypeBuilder<ComplexCrossroads>& type);

    void OnEnteredCrossroadRegion() override;
    void ShowAllObjects();
    void HideCurrentAreaCrossroad() { currentCrossroad->SetActive(false); }

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void BeginCinematic() override;
    void StartLeavingCinematic() override;
    void StartExit() override;
    TimedRoutine RideAlongWithEngine();
    TimedRoutine Exit();

    void ShowArea();
    void Show(const Objects& objects, const RailList& rails);
    void Hide(const Objects& objects, const RailList& rails);

    Ref<BifurcationSharedRails> bifurcationSharedRails;
    RailList trainRailsToHideWhenReachingArea;
    Objects objectsToHideWithLeftPathChosen;
    RailList railsToHideWithLeftPathChosen;
    Objects objectsToHideWithRightPathChosen;
    RailList railsToHideWithRightPathChosen;
    Objects otherCrossroads;
    Ref<SceneObject> currentCrossroad;
    bool isRegularDirection = true;  ///< Off, it neither shows scenery nor gives the camera back.
};
