/*
 * Makes each dialog from one of two templates under a shared container and fills it in; from then
 * on the dialog closes and destroys itself, and the service keeps no reference to it.
 */
#include "services/dialogs/ModalDialogService.h"

#include "services/dialogs/ModalDialog.h"

void ModalDialogService::Describe(TypeBuilder<ModalDialogService>& type) {
    type.Field("container", &ModalDialogService::container);
    type.Field("modalMessageTemplate", &ModalDialogService::modalMessageTemplate);
    type.Field("modalOptionsTemplate", &ModalDialogService::modalOptionsTemplate);
}

void ModalDialogService::ShowDialog(const std::string& message, Action<> closedAction) {
    Instantiate<ModalDialog>(modalMessageTemplate, container)->SetParagraph(message, std::move(closedAction));
}

void ModalDialogService::ShowOptions(const std::string& message, Action<> closedAction,
                                     const std::vector<Option>& options) {
    const auto dialog = Instantiate<ModalDialog>(modalOptionsTemplate, container);
    dialog->SetParagraph(message, std::move(closedAction));
    // Buttons are added in the order of the list, which also decides their numbered names; an
    // empty list adds none.
    for (const auto& [text, action] : options) dialog->AddButton(text, action);
}
