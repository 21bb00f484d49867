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
    --timesRegistered;
    hardwareButtonService->PopListener(this);
}

void HardwareBackHandler::OnStarted() {
    BackKeyListener::OnStarted();
    if (const auto button = GetObject().GetComponent<Button>())
        button->onClick.AddListener({this, &HardwareBackHandler::OnClickButton});
}

void HardwareBackHandler::BackButton() {
    if (const auto button = GetObject().GetComponent<Button>()) button->onClick.Invoke();
}

void HardwareBackHandler::OnClickButton() {
    GetObject().GetComponent<Button>()->onClick.RemoveListener({this, &HardwareBackHandler::OnClickButton});
    UnRegisterHardwareButtonListener();
}

void HardwareBackUnRegister::Describe(TypeBuilder<HardwareBackUnRegister>& type) {
    type.Field("hardwareBackHandler", &HardwareBackUnRegister::hardwareBackHandler);
}

void HardwareBackUnRegister::OnStarted() {
    if (const auto button = GetObject().GetComponent<Button>())
        button->onClick.AddListener({this, [this] { hardwareBackHandler->UnRegisterHardwareButtonListener(); }});
}

void QuitGameHardwareBackHandler::Describe(TypeBuilder<QuitGameHardwareBackHandler>& type) {
    using Self = QuitGameHardwareBackHandler;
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
    dialogService->ShowOptions(text(quitGameMessage), {},
                               {{text(yesMessage), {this, &QuitGameHardwareBackHandler::Quit}}, {text(noMessage), {}}});
}

void QuitGameHardwareBackHandler::Quit() {
    UnRegisterHardwareButtonListener();
    AppLifecycle::Quit();
}

}  // namespace Cindergrove::HardwareButton
