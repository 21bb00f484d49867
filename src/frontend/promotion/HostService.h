#pragma once

#include "engine/events/Delegate.h"
#include "engine/scene/SceneComponent.h"

namespace Pellimore::CrossPromoUI {

/// What the display asks of the game it is in.
class IHostUIService {
public:
    virtual ~IHostUIService() = default;
    /// `passed` is true when a grown-up got through.
    virtual void ShowAgeGate(Action<bool> passed) = 0;
};

}  // namespace Pellimore::CrossPromoUI

/// The game's parental gate, for the display.
class HostService : public SceneComponent, public Pellimore::CrossPromoUI::IHostUIService {
public:
    static void Describe(TypeBuilder<HostService>&) {}

    void ShowAgeGate(Action<bool> passed) override;
};
