#pragma once

#include "trains/rails/TrainRails.h"

class JourneyController;
class TrainCharacter;

/// What both kinds of junction share. They switch by keeping only one of two branches in the journey's rail list.
class Junction : public SceneComponent {
public:
    static constexpr const char* gateOpenTrigger = "Open";
    static constexpr const char* gateCloseTrigger = "Close";

    static void Describe(TypeBuilder<Junction>& type);

    virtual void OnTappedGate() = 0;
    /// Brings the rail list into line with the choice.
    virtual void SetUserChoice() = 0;
    virtual Ref<TrainRails> GetUserChoice() const = 0;
    virtual Ref<TrainRails> GetOtherRail() const = 0;

    /// Where the branches meet again, a train that backs in arrives carts first.
    void OnUnionTriggerEntered(Collider& other);
    /// Anything that is not a cart.
    static bool IsOtherColliderTrain(const Collider& other);

protected:
    TrainCharacter& Engine() const;
    bool IsEngineOn(Ref<TrainRails> rails) const;

    Ref<JourneyController> journeyController;
    Ref<TrainRails> chosenPath;
};
