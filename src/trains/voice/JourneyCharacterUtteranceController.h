#pragma once

#include "engine/events/Subject.h"
#include "engine/scene/SceneComponent.h"

/// The lines that every engine knows.
enum class UtteranceRequest {
    Empty,
    HiFriend,
    Hooray,
    Woah,
    Yaay,
    Yippee,
    ThatsSoCool,
    SkyFive,
    Giggle,
    Wow,
    Weee,
    Whoohoo,
    Yawn,
    PushEffort,
    Relief,
};

/// Where anything in a journey asks its engine to speak. Nothing gets through while parents have the voices off.
class JourneyCharacterUtteranceController : public SceneComponent {
public:
    static void Describe(TypeBuilder<JourneyCharacterUtteranceController>& type);

    /// Dropped if the engine is speaking.
    void RequestUtterance(UtteranceRequest requestedUtterance);
    /// Cuts off whatever it is saying.
    void RequestUtteranceGuaranteed(UtteranceRequest requestedUtterance);

    Subject<UtteranceRequest> utteranceRequest;
    Subject<UtteranceRequest> utteranceRequestInterrupting;
};
