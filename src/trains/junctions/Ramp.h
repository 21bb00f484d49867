#pragma once

#include "trains/rails/TrainRails.h"

class JourneyController;

/// A hinged piece of track. The train can cross from the moment that it begins to open.
class Ramp : public SceneComponent {
public:
    static void Describe(TypeBuilder<Ramp>& type);

    void HandlePointerDown() { isOpen ? CloseRamp() : OpenRamp(); }
    void OpenRamp();
    void CloseRamp();

private:
    TimedRoutine Swing(Vec3 angles, float seconds, float (*ease)(float));

    Ref<JourneyController> journeyController;
    Ref<TrainRails> railSegment;
    Ref<Transform> hingeTransform;
    Vec3 closedAngles{0, 90, -90};
    Vec3 openAngles{-90, 90, -90};
    bool isOpen = false;
    int openCloseRoutineID = 0;  ///< Only the latest swing moves the hinge.
};
