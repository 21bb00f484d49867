#pragma once

#include "engine/scene/SceneComponent.h"

namespace Pellimore {

/// Shows its logos one by one, each over those before.
class SplashSequence : public SceneComponent {
public:
    static void Describe(TypeBuilder<SplashSequence>& type) {
        type.Field("logos", &SplashSequence::logos);
        type.Field("timeForLogos", &SplashSequence::timeForLogos);
        type.Property("index", &SplashSequence::index);
    }

private:
    void OnCreated() override;
    TimedRoutine ShowLogos();

    std::vector<Ref<SceneObject>> logos;
    float timeForLogos = 4;  ///< Seconds between two logos.
    int index = 0;
};

}  // namespace Pellimore

using Pellimore::SplashSequence;
