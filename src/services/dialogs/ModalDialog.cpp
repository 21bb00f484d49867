/*
 * Carries a dialog from its start to its destruction. OnStarted registers it for the hardware
 * button; Dismiss unregisters it, runs the choice and leaves the rest to a routine that waits for
 * the end of the frame.
 */
#include "services/dialogs/ModalDialog.h"

#include "engine/base/Guarded.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

void ModalDialog::Describe(TypeBuilder<ModalDialog>& type) {
    type.Inject(&ModalDialog::hardwareButtonService);
    type.Field("paragraph", &ModalDialog::paragraph);
    type.Field("buttonTemplate", &ModalDialog::buttonTemplate);
    type.Field("buttonContainer", &ModalDialog::buttonContainer);
    type.Operation("Close", &ModalDialog::Close);
}

void ModalDialog::SetParagraph(const std::string& message, Action<> onClosed) {
    paragraph->SetText(message);
    closedAction = std::move(onClosed);
}

void ModalDialog::AddButton(const std::string& text, Action<> action) {
    const auto button = Instantiate<Button>(buttonTemplate, buttonContainer);
    // The count is taken after the new button has joined the container, so in an empty one the
    // first gets number 1.
    button->GetObject().SetName(fmt::format("Option{}", buttonContainer->ChildCount()));
    button->GetObject().GetComponentInChildren<RichLabel>()->SetText(text);
    button->onClick.AddListener({this, [this, action] { Dismiss(action); }});
}

void ModalDialog::OnStarted() {
    // Dismiss has already run its StopListening by then, so a listener pushed now would never be
    // popped.
    if (isDismissed) return;
    hardwareButtonService->PushListener(this);
    isListening = true;
}

void ModalDialog::Dismiss(const Action<>& choice) {
    // The object lives on until the end of the frame, so a second press can still arrive here; it
    // finds the flag set and does nothing.
    if (std::exchange(isDismissed, true)) return;
    Guarded(this, [this] { StopListening(); });  // Under another dialog that is an error, but it still closes.
    Guarded(this, choice);
    StartRoutine(Vanish());
}

void ModalDialog::StopListening() {
    if (std::exchange(isListening, false)) hardwareButtonService->PopListener(this);
}

TimedRoutine ModalDialog::Vanish() {
    co_await EndOfFrame();
    Destroy(GetObject());
    closedAction();
}
