#pragma once

#include "core/data/Requirements.h"
#include "engine/content/ContentReference.h"
#include "engine/scene/loading/ObjectTemplate.h"

class Image;
class Sprite;

namespace Cindergrove::Scripts::Season {

/// Base of what dresses a scene for one season. A season chosen later is only seen by those that start later.
class SeasonController : public SceneComponent {
public:
    static void Describe(TypeBuilder<SeasonController>& type);

    bool SeasonActive() const { return seasonRequirement->RequirementsMet(); }

protected:
    /// Logs an error for lists that go by index and differ in length.
    static void CheckPaired(std::size_t assetCount, std::size_t pointCount);

private:
    virtual void Dress() = 0;
    void OnStarted() override;

    AssetRef<Requirements::SeasonRequirement> seasonRequirement;
    bool initializeByItself = true;
};

class SeasonImageSwapController : public SeasonController {
public:
    static void Describe(TypeBuilder<SeasonImageSwapController>& type);

    void TryInitializeSeasonalItems();

private:
    void OnCreated() override { CheckPaired(seasonalSprite.size(), seasonalOriginalImagePoints.size()); }
    void Dress() override { TryInitializeSeasonalItems(); }

    std::vector<AssetRef<Sprite>> seasonalSprite;
    std::vector<Ref<Image>> seasonalOriginalImagePoints;
};

class SeasonMusicController : public SeasonController {
public:
    static void Describe(TypeBuilder<SeasonMusicController>& type);

    void PlaySeasonalMusic() { FireInSeason(customSoundEvents); }
    void StopSeasonalMusic() { FireInSeason(customSoundEventsOnDisable); }

private:
    void Dress() override { PlaySeasonalMusic(); }
    void OnDeactivated() override { StopSeasonalMusic(); }
    void FireInSeason(const std::vector<std::string>& events);

    std::vector<std::string> customSoundEvents;
    std::vector<std::string> customSoundEventsOnDisable;
};

/// Loads decorations, only in their season, and puts each under its point.
class SeasonSpawnController : public SeasonController {
public:
    static void Describe(TypeBuilder<SeasonSpawnController>& type);
    /// Sets off those on and under `object` whose season it is.
    static void DressAllUnder(const SceneObject& object);

    void TryInitializeSeasonalItems();

private:
    void OnCreated() override { CheckPaired(seasonalAssets.size(), seasonalInstantiatePoints.size()); }
    void Dress() override { TryInitializeSeasonalItems(); }

    std::vector<ContentReference> seasonalAssets;
    std::vector<Ref<Transform>> seasonalInstantiatePoints;
    std::vector<Ref<SceneObject>> replaced;  ///< Hidden in season, such as the cap where a hat goes.
};

}  // namespace Cindergrove::Scripts::Season

using Cindergrove::Scripts::Season::SeasonImageSwapController;
using Cindergrove::Scripts::Season::SeasonMusicController;
using Cindergrove::Scripts::Season::SeasonSpawnController;
