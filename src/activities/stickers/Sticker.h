#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"

class AudioClip;
class AudioSource;
class InputHandler;
class PointerEvent;

namespace Cindergrove::BaseActivities::StickersActivity {

class StickerGame;

/// One sticker on the page of the sticker book: dragged about, flicked off the screen, mirrored by a long press, and
/// heard when tapped.
class Sticker : public SceneComponent {
public:
    using Self = Sticker;

    static void Describe(TypeBuilder<Sticker>& type);

    void SetStickerGame(Ref<StickerGame> game) { stickerGame = game; }
    /// The first placement only: the placed sound, then a tap.
    void HandlePlacement();
    /// Takes over a finger that began on a palette button.
    void TransferTouch(PointerEvent& pointer);
    /// Mirrors the sticker.
    void HandleLongPressBegin();
    void Signal();
    void Disable();

    bool IsBeingDragged() const;
    bool IsBeingHoovered() const { return isBeingHoovered; }
    void SetBeingHoovered(bool value);
    bool IsBeingThrown() const { return isBeingThrown; }
    InputHandler& Input() const { return *inputHandler; }

    Event<Ref<Sticker>> OnThrownFromScreen;

private:
    void OnCreated() override;
    void OnFrame() override;

    void HandleTouchBegin(PointerEvent& pointer);
    void HandleTap(PointerEvent& pointer);
    void Tap();
    void HandleDragBegin(PointerEvent& pointer);
    void HandleDrag(Vec3 position, Quat rotation, PointerEvent& pointer);
    void HandleDragEnd(PointerEvent& pointer);
    void Throw();
    void PlayRandomClip();
    void PlayGroup(const std::string& sound) const;

    Ref<StickerGame> stickerGame;
    std::vector<AssetRef<AudioClip>> clips;
    Ref<AudioSource> aSource;
    Ref<InputHandler> inputHandler;
    std::string soundPickUp;
    std::string soundPlaced;
    Vec2 dragOffset;
    bool hasBeenDropped = false;
    Vec2 previousPosition;
    Vec2 velocity;  ///< The last drag step, in the drag layer's units; once thrown, units a second.
    Vec3 initScale{1};
    bool isBeingHoovered = false;
    bool isBeingThrown = false;
};

}  // namespace Cindergrove::BaseActivities::StickersActivity
