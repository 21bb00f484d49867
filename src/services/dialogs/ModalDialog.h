/*
 * Declares a dialog that is both a scene component and a back button listener; its option buttons,
 * Close and BackButton all meet in Dismiss.
 */
#pragma once

#include "engine/scene/loading/ObjectTemplate.h"
#include "services/backkey/HardwareButtonService.h"

class RichLabel;

namespace Cindergrove::UI::Modal {

/// One open dialog. Only its first dismissal counts.
class ModalDialog : public SceneComponent, public IHardwareButtonListener {
public:
    static void Describe(TypeBuilder<ModalDialog>& type);

    void SetParagraph(const std::string& message, Action<> onClosed);
    /// The buttons are named "Option1", "Option2" and so on.
    void AddButton(const std::string& text, Action<> action);
    // The empty choice means that no option was taken, which leaves only the closing action to
    // run.
    void Close() { Dismiss({}); }
    void BackButton() override { Close(); }
    bool IsModal() const override { return true; }

private:
    void OnStarted() override;
    void Dismiss(const Action<>& choice);
    void StopListening();
    TimedRoutine Vanish();

    Ref<RichLabel> paragraph;
    AssetRef<ObjectTemplate> buttonTemplate;
    Ref<Transform> buttonContainer;
    Ref<IHardwareButtonService> hardwareButtonService;
    Action<> closedAction;
    // True only between pushing and popping the listener, so StopListening pops at most once and
    // only what was pushed.
    bool isListening = false;
    // Set by the first Dismiss and never cleared.
    bool isDismissed = false;
};

}  // namespace Cindergrove::UI::Modal

using Cindergrove::UI::Modal::ModalDialog;
