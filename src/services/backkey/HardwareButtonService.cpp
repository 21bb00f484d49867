#include "services/backkey/HardwareButtonService.h"

#include <algorithm>

#include "engine/input/Keyboard.h"

namespace {

std::string TextOf(Ref<IHardwareButtonListener> listener) {
    return listener ? listener.As<Object>()->DebugName() : "null";
}

}  // namespace

void HardwareButtonService::OnFrame() {
    if (!Keyboard::WasPressed(Key::Back)) return;
    DropDestroyed();
    if (!listeners.empty()) listeners.back()->BackButton();
}

// A panel asked for just before a dialog came up opens after it, beneath it on the screen: the dialog keeps the back
// key until it closes, and then it is still on top of the stack.
void HardwareButtonService::PushListener(Ref<IHardwareButtonListener> listener) {
    DropDestroyed();
    auto place = listeners.end();
    while (!listener->IsModal() && place != listeners.begin() && (*std::prev(place))->IsModal()) --place;
    listeners.insert(place, listener);
}

void HardwareButtonService::DropDestroyed() {
    std::erase_if(listeners, [](Ref<IHardwareButtonListener> listener) { return !listener; });
}

void HardwareButtonService::PopListener(Ref<IHardwareButtonListener> listener) {
    DropDestroyed();
    if (listeners.empty())
        throw std::logic_error("HardwareButtonService::PopListener - No listeners reside in the stack.");

    const Ref<IHardwareButtonListener> top = listeners.back();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
    if (top == listener) return;
    throw std::logic_error(
        fmt::format("HardwareButtonService::PopListener - The top listener ('{}') is not the same "
                    "parameter object ('{}'), Stack view: {}",
                    TextOf(top), TextOf(listener), StackView()));
}

std::string HardwareButtonService::StackView() const {
    std::string view;
    for (const Ref<IHardwareButtonListener> listener : listeners) view.insert(0, TextOf(listener) + "-");
    return view;
}
