#pragma once

#include "trains/junctions/Crossroad.h"

/// A crossroad that only stages the camera.
class SimpleCrossroad : public Crossroad {
public:
    static void Describe(TypeBuilder<SimpleCrossroad>& type);

    void ResetCameraToOriginal();

private:
    void BeginCinematic() override;
    void StartLeavingCinematic() override;
    void StartExit() override;
};
