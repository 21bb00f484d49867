#pragma once

#include "engine/scene/SceneComponent.h"

namespace Cindergrove::Scripts::Interactions {

/// A place at the pig wash where one piglet waits its turn, or the tub.
class WashingSpot : public SceneComponent {
public:
    static void Describe(TypeBuilder<WashingSpot>& type) { type.Property("IsAvailable", &WashingSpot::IsAvailable); }

    bool IsAvailable = true;  ///< False while a piglet holds the spot or is on its way there.
};

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::WashingSpot;
