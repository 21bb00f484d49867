/*
 * A window of options and the row it is made of; the caller supplies the texts and gets back the
 * index of the row touched.
 */
#pragma once

#include "engine/events/Delegate.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/loading/ObjectTemplate.h"

class Label;
class Toggle;

namespace Pellimore::SettingsPanel::SelectionWindow {

/// A list of options, which closes at the first touch of a row.
class SelectionWindowController : public SceneComponent {
public:
    static void Describe(TypeBuilder<SelectionWindowController>& type);
    // `defaultSelection` marks one row; an index outside the options marks none.
    void Setup(const std::vector<std::string>& options, int defaultSelection, Action<int> onSelect);

private:
    Ref<Transform> _contentParent;
    AssetRef<ObjectTemplate> _selectionTemplate;
};

// One row, which is given its text and action but not its index.
class SelectionWindowOption : public SceneComponent {
public:
    static void Describe(TypeBuilder<SelectionWindowOption>& type);
    void Setup(const std::string& optionText, bool isSelected, Action<> onSelect);

private:
    Ref<Toggle> _toggle;
    Ref<Label> _label;
};

}  // namespace Pellimore::SettingsPanel::SelectionWindow

using Pellimore::SettingsPanel::SelectionWindow::SelectionWindowController;
using Pellimore::SettingsPanel::SelectionWindow::SelectionWindowOption;
