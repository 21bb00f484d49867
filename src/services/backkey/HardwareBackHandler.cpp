/*
 * Lets scene components answer the back key through the listener stack of
 * `IHardwareButtonService`. A listener joins the stack at its start and gets `BackButton` while it
 * is on top; one kind then clicks its button, another asks whether to quit. Leaving goes through
 * `UnRegisterHardwareButtonListener`, whose count turns surplus calls into no-ops.
 */
#include "services/backkey/HardwareBackHandler.h"

#include "engine/input/AppLifecycle.h"
#include "engine/ui/controls/Button.h"

namespace Cindergrove::HardwareButton {

void BackKeyListener::Describe(TypeBuilder<BackKeyListener>& type) {
    type.Inject(&BackKeyListener::hardwareButtonService);
    type.Operation("RegisterHardwareButtonListener", &BackKeyListener::RegisterHardwareButtonListener);
    type.Operation("UnRegisterHardwareButtonListener", &BackKeyListener::UnRegisterHardwareButtonListener);
}

void BackKeyListener::RegisterHardwareButtonListener() {
    hardwareButtonService->PushListener(this);
    ++timesRegistered;
}

void BackKeyListener::UnRegisterHardwareButtonListener() {
    if (timesRegistered == 0) return;
    // Counted down before the pop, since `PopListener` throws when this was not on top, though it
    // has removed it by then. From a count of 1, a second call after such a throw stops at the
    // check above.
    --timesRegistered;
    hardwareButtonService->PopListener(this);
}

void HardwareBackHandler::OnStarted() {
    BackKeyListener::OnStarted();
    if (const auto button = GetObject().GetComponent<Button>())
        button->onClick.AddListener({this, &HardwareBackHandler::OnClickButton});
}

// Raises the same event as a press of the button, so `OnClickButton` runs too and takes this off
// the stack.
void HardwareBackHandler::BackButton() {
    if (const auto button = GetObject().GetComponent<Button>()) button->onClick.Invoke();
}

void HardwareBackHandler::OnClickButton() {
    // Removed before unregistering, so the listener is gone even if the pop throws.
    GetObject().GetComponent<Button>()->onClick.RemoveListener({this, &HardwareBackHandler::OnClickButton});
    UnRegisterHardwareButtonListener();
}

void HardwareBackUnRegister::Describe(TypeBuilder<HardwareBackUnRegister>& type) {
    type.Field("hardwareBackHandler", &HardwareBackUnRegister::hardwareBackHandler);
}

// The listener stays after a click. Further clicks find a count of 0 and do nothing, unless the
// handler has registered again.
void HardwareBackUnRegister::OnStarted() {
    if (const auto button = GetObject().GetComponent<Button>())
        button->onClick.AddListener({this, [this] { hardwareBackHandler->UnRegisterHardwareButtonListener(); }});
}

void QuitGameHardwareBackHandler::Describe(TypeBuilder<QuitGameHardwareBackHandler>& type) {
    using Self = QuitGameHardwareBackHandler;
    // Brings in what the base describes, including the injected service that registering needs.
    type.Base<BackKeyListener>();
    type.Inject(&Self::localizationService);
    type.Inject(&Self::dialogService);
    type.Field("quitGameMessage", &Self::quitGameMessage);
    type.Field("yesMessage", &Self::yesMessage);
    type.Field("noMessage", &Self::noMessage);
    type.Operation("Quit", &Self::Quit);
}

void QuitGameHardwareBackHandler::BackButton() {
    const auto text = [&](const std::string& term) { return localizationService->GetLocalizedText(term); };
    // "No" has an empty callback, so this stays on the stack and a later back key can ask again.
    dialogService->ShowOptions(text(quitGameMessage), {},
                               {{text(yesMessage), {this, &QuitGameHardwareBackHandler::Quit}}, {text(noMessage), {}}});
}

// The game leaves even when a panel opened above the question as it was asked: this one still leaves the stack, and the
// panel keeps the back key, so being out of turn here is no fault.
void QuitGameHardwareBackHandler::Quit() {
    AppLifecycle::Quit();
    try {
        UnRegisterHardwareButtonListener();
    } catch (const std::logic_error&) {  // NOLINT(bugprone-empty-catch): see above.
    }
}

}  // namespace Cindergrove::HardwareButton
