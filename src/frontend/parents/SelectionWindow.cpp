/*
 * Fills a window with one row per option and turns the first touch of a row into a choice: the
 * row's toggle calls `onSelect`, which passes on the row's index and then destroys the window.
 */
#include "frontend/parents/SelectionWindow.h"

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::SettingsPanel::SelectionWindow {

void SelectionWindowController::Describe(TypeBuilder<SelectionWindowController>& type) {
    type.Field("_contentParent", &SelectionWindowController::_contentParent);
    type.Field("_selectionTemplate", &SelectionWindowController::_selectionTemplate);
}

void SelectionWindowController::Setup(const std::vector<std::string>& options, int defaultSelection,
                                      Action<int> onSelect) {
    for (int i = 0; i < std::ssize(options); ++i) {
        const auto choose = [=, this] {
            onSelect(i);
            Destroy(GetObject());
        };
        Instantiate<SelectionWindowOption>(_selectionTemplate, _contentParent)
            ->Setup(options[i], i == defaultSelection, {this, choose});
    }
    // Comes last, so the window is switched on with its rows in place.
    GetObject().SetActive(true);
}

void SelectionWindowOption::Describe(TypeBuilder<SelectionWindowOption>& type) {
    type.Field("_toggle", &SelectionWindowOption::_toggle);
    type.Field("_label", &SelectionWindowOption::_label);
}

void SelectionWindowOption::Setup(const std::string& optionText, bool isSelected, Action<> onSelect) {
    _label->SetText(optionText);
    // Marking the current row must not count as choosing it, hence no notification.
    _toggle->SetOnWithoutNotify(isSelected);
    _toggle->onValueChanged.RemoveAllListeners();
    // The new state is ignored: touching the row already on switches it off and still chooses it.
    _toggle->onValueChanged.AddListener({this, [onSelect](bool) { onSelect(); }});
    GetObject().SetName(optionText);
    GetObject().SetActive(true);
}

}  // namespace Pellimore::SettingsPanel::SelectionWindow
