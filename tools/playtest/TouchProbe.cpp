/*
 * Counts what fingers and the back key do to one object and publishes the totals as properties.
 * The list of pressed pointers, filled on press and emptied on release, decides when a drag is
 * also a pinch.
 */
#include "playtest/TouchProbe.h"

#include "engine/input/Keyboard.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

namespace Playtest {

void TouchProbe::Describe(TypeBuilder<TouchProbe>& type) {
    type.Field("onTap", &TouchProbe::onTap);
    type.Property("taps", &TouchProbe::taps);
    type.Property("backKeys", &TouchProbe::backKeys);
    type.Property("dragged", &TouchProbe::dragged);
    type.Property("pinch", &TouchProbe::pinch);
    type.Property("luck", &TouchProbe::luck);
    type.Property("fingers", [](const TouchProbe& probe) { return static_cast<int>(probe.pointers.size()); });
}

void TouchProbe::OnPointerDown(PointerEvent& pointer) { pointers.emplace_back(pointer); }

void TouchProbe::OnPointerUp(PointerEvent& pointer) {
    // Comes before the drag test, or a finger lifted after a drag would stay in the list and count
    // towards later pinches.
    std::erase(pointers, &pointer);
    if (pointer.isDragging) return;
    ++taps;
    luck = Random::Value();
    onTap.Invoke();
}

void TouchProbe::OnDrag(PointerEvent& pointer) {
    dragged += pointer.delta / Screen::Size();
    if (pointers.size() != 2) return;
    const float startDistance = Distance(pointers[0]->pressPosition, pointers[1]->pressPosition);
    // Fingers pressed 100 pixels apart and now 250 apart give 2.5. The lower bound of one pixel
    // prevents a division by zero.
    pinch = Distance(pointers[0]->position, pointers[1]->position) / std::max(startDistance, 1.0f);
}

void TouchProbe::OnFrame() {
    if (Keyboard::WasPressed(Key::Back)) ++backKeys;
}

}  // namespace Playtest
