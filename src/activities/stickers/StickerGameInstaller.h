#pragma once

#include "activities/stickers/StickerGame.h"
#include "engine/scene/Installer.h"

namespace Cindergrove::BaseActivities::StickersActivity {

/// Lets the book's stickers and bottle be given the `StickerGame` on this object.
class StickerGameInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<StickerGame>(GetComponent<StickerGame>()); }
};

}  // namespace Cindergrove::BaseActivities::StickersActivity
