#pragma once

#include "services/backkey/HardwareButtonService.h"
#include "services/dialogs/ModalDialogService.h"
#include "services/localization/LocalizationService.h"

namespace Cindergrove::HardwareButton {

/// A component that listens for the back key from its start.
class BackKeyListener : public SceneComponent, public IHardwareButtonListener {
public:
    static void Describe(TypeBuilder<BackKeyListener>& type);

    void RegisterHardwareButtonListener();
    /// Does nothing when it is not listening.
    void UnRegisterHardwareButtonListener();

protected:
    void OnStarted() override { RegisterHardwareButtonListener(); }

private:
    Ref<IHardwareButtonService> hardwareButtonService;
    int timesRegistered = 0;
};

/// The back key presses the button beside it. It stops listening at the first click.
class HardwareBackHandler : public BackKeyListener {
public:
    void BackButton() override;

private:
    void OnStarted() override;
    void OnClickButton();
};

/// The button beside it silences a back handler.
class HardwareBackUnRegister : public SceneComponent {
public:
    static void Describe(TypeBuilder<HardwareBackUnRegister>& type);

private:
    void OnStarted() override;

    Ref<HardwareBackHandler> hardwareBackHandler;
};

/// Asks whether to quit.
class QuitGameHardwareBackHandler : public BackKeyListener {
public:
    static void Describe(TypeBuilder<QuitGameHardwareBackHandler>& type);

    void BackButton() override;
    void Quit();

private:
    Ref<ILocalizationService> localizationService;
    Ref<IModalDialogService> dialogService;
    // Terms.
    std::string quitGameMessage;
    std::string yesMessage;
    std::string noMessage;
};

}  // namespace Cindergrove::HardwareButton

using Cindergrove::HardwareButton::HardwareBackHandler;
using Cindergrove::HardwareButton::HardwareBackUnRegister;
using Cindergrove::HardwareButton::QuitGameHardwareBackHandler;
