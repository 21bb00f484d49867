#pragma once

#include "app/App.h"
#include "support/FingerTest.h"
#include "trains/character/TrainCharacter.h"
#include "trains/journey/JourneyController.h"
#include "trains/movement/TrainMovementController.h"

/// The journey rig on a level line along x: RunIn from -34, First from 0, Second from 40 and RunOut from 80 to 120.
class JourneyTest : public FingerTest {
protected:
    /// `fields` are more of `JourneyController`'s, each followed by a comma; `objects` are more lines of the scene.
    void LoadJourney(const std::string& fields = "", const std::string& objects = "",
                     const std::string& listed = "/RunIn, /RunOut, /First, /Second") {
        App::Start("");
        LoadScene(fmt::format("- {{from: journey/rig, components: {{JourneyController: {{{} startingPoint: /First, "
                              "mainCharacterRailSegments: [{}]}}}}}}\n",
                              fields, listed) +
                      Straight("RunIn", -34, 0) + Straight("First", 0, 40) + Straight("Second", 40, 80) +
                      Straight("RunOut", 80, 120) + objects,
                  "Journey-Test");
    }

    /// Until the smoke has cleared and the carts are coupled.
    void StartJourney() { StepSeconds(1.5f); }

    static std::string Straight(const std::string& name, float fromX, float toX, float z = 0) {
        const int yaw = toX > fromX ? 90 : -90;
        const auto node = [&](const char* end, float x) {
            return fmt::format("{{name: {}, position: [{}, 0, {}], rotation: [0, {}, 0]}}", end, x, z, yaw);
        };
        return fmt::format("- {{name: {}, from: track/segment, children: [{{name: Nodes, children: [{}, {}]}}]}}\n",
                           name, node("From", fromX), node("To", toX));
    }

    static JourneyController& Director() { return *Scene::FindComponent<JourneyController>(); }
    static TrainCharacter& Engine() { return *Director().GetTrainCharacter(); }
    static TrainMovementController& Train() { return *Engine().GetTrainMovementController(); }
    static float EngineX() { return Engine().GetTransform().Position().x; }
};
