#pragma once

#include "support/GameTest.h"
#include "support/Track.h"
#include "trains/character/TrainCharacter.h"

/// An engine outside any journey, at x = 20 on two level segments that meet at x = 40, with a camera to its right.
class EngineOnRailsTest : public GameTest {
protected:
    /// `objects` are more lines of the scene.
    void PutOnRails(const std::string& objects = "") {
        LoadScene(
            "- {name: Camera, tag: MainCamera, position: [20, 2, -20], components: {Camera: {}, ColliderRaycaster: "
            "{}}}\n"
            "- {name: Engine, from: engines/brassick}\n" +
            objects);
        engine = Find<TrainCharacter>("Engine");
        train = engine->GetTrainMovementController();
        const RailList rails{LayStraight({0, 0, 0}, {40, 0, 0}), LayStraight({40, 0, 0}, {200, 0, 0})};
        train->Setup(std::make_shared<RailList>(rails), rails[0], 0.5f);
        Step();
    }

    Ref<TrainCharacter> engine;
    Ref<TrainMovementController> train;
};
