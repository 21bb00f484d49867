/*
 * Starts journeys from the menu without a tile: two fixed ones, or one picked at random from a
 * list. The choice goes to the inherited `Launch`, which runs the loading panel, download and
 * scene change.
 */
#pragma once

#include "engine/math/Random.h"
#include "frontend/launch/JourneyLauncher.h"

/// The menu's one launcher of journeys that no tile chose.
class FreeFieldsSceneLoader : public JourneyLauncher {
public:
    static void Describe(TypeBuilder<FreeFieldsSceneLoader>& type) {
        using Self = FreeFieldsSceneLoader;
        type.Base<JourneyLauncher>();
        type.Field("journeyDataFreeFields", &Self::journeyDataFreeFields);
        type.Field("journeyDataBrindlefold", &Self::journeyDataBrindlefold);
        type.Field("allJourneysData", &Self::allJourneysData);
        type.Operation("LoadFreeFields", &Self::LoadFreeFields);
        type.Operation("LoadBrindlefold", &Self::LoadBrindlefold);
    }

    void LoadRandomJourney(Action<> onAbandoned = {}) {
        // The list must not be empty, or `at` throws.
        Launch(allJourneysData.at(Random::Range(0, int(allJourneysData.size()))), std::move(onAbandoned));
    }
    // The empty callback means that nobody is told if the launch is abandoned.
    void LoadFreeFields() { Launch(journeyDataFreeFields, {}); }
    void LoadBrindlefold() { Launch(journeyDataBrindlefold, {}); }

    static inline Ref<FreeFieldsSceneLoader> Instance;

private:
    void OnCreated() override {
        // A later loader destroys its own object, so `Instance` stays with the first one while
        // that exists.
        if (Instance) return Destroy(GetObject());
        Instance = this;
    }

    AssetRef<ContentData> journeyDataFreeFields;
    AssetRef<ContentData> journeyDataBrindlefold;
    std::vector<AssetRef<ContentData>> allJourneysData;
};
