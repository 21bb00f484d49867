#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneComponent.h"

class InputHandler;
class ObjectTemplate;
class PointerEvent;
// clang-format off
namespace Cindergrove::BaseActivities::StickersActivity { class StickerGame; }
// clang-format on

namespace Cindergrove::Scripts::Interactions {

/// A sauce bottle in the sticker book. Dragged and let go, or tapped, it pours, and a splash of sauce lands on the
/// page as a sticker.
class ChocolateSauce : public SceneComponent {
public:
    using Self = ChocolateSauce;

    static void Describe(TypeBuilder<ChocolateSauce>& type);

    void GoToInitialPosition();
    void RespawnSauce();

private:
    void OnCreated() override;
    void OnStarted() override;

    void HandleTouchBegin(PointerEvent& pointer);
    void HandleTap(PointerEvent& pointer);
    void HandleDragBegin(PointerEvent& pointer);
    void HandleDrag(Vec3 position, Quat rotation, PointerEvent& pointer);
    void HandleDragEnd(PointerEvent& pointer);
    void Pour();
    TimedRoutine RespawnAfter(float seconds);

    Ref<BaseActivities::StickersActivity::StickerGame> stickerGame;
    Ref<InputHandler> inputHandler;
    Ref<Transform> stickerRespawnPoint;
    std::vector<AssetRef<ObjectTemplate>> sauceStickers;
    std::vector<Ref<Transform>> tapPositions;
    std::string soundPickUp;
    Vec2 dragOffset;
    Vec3 initialPosition;
};

}  // namespace Cindergrove::Scripts::Interactions
