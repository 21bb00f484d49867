#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/content/ContentReference.h"

class Sprite;

namespace Cindergrove::Data {

/// Where a journey goes on from an end point.
class NextSceneData : public DataAsset {
public:
    static void Describe(TypeBuilder<NextSceneData>& type) {
        type.Field("nextScene", &NextSceneData::nextScene);
        type.Field("thumbnail", &NextSceneData::thumbnail);
        type.Field("startingPoint", &NextSceneData::startingPoint);
        type.Field("rightToLeft", &NextSceneData::rightToLeft);
    }

    /// Shown while the scene loads.
    const AssetReference<Sprite>& Thumbnail() const { return thumbnail; }

    SceneReference nextScene;
    int startingPoint = 0;
    bool rightToLeft = false;

private:
    AssetReference<Sprite> thumbnail;
};

}  // namespace Cindergrove::Data

using Cindergrove::Data::NextSceneData;
