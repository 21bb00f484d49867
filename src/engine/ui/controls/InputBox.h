#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/LineEditor.h"

class Label;

/// One line of text typed on the keyboard. A tap starts an edit; Return or a touch elsewhere finishes it.
/// Keys are read in the late frame, so an `OnFrame` that sees Return still finds the edit under way.
class InputBox : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InputBox>& type);

    std::string GetText() const { return editor.GetText(); }
    /// Puts the caret at the end. Raises no event.
    void SetText(std::string text);

    void SetContentKind(ContentKind kind) { contentKind = kind; }
    bool IsReadOnly() const { return readOnly; }
    void SetReadOnly(bool isOn) { readOnly = isOn; }

    bool IsEditing() const { return isEditing; }
    void BeginEdit();
    void EndEdit();

    void OnActivated() override { Show(); }
    void OnLateFrame() override;
    void OnDeactivated() override { StopEditing(); }
    void OnPointerClick(PointerEvent&) override { BeginEdit(); }

    SceneEvent<std::string> onEndEdit;

private:
    bool IsTouchedElsewhere() const;
    void ReadKeys();
    void StopEditing();
    void Show();

    Ref<Label> label;    ///< Left-aligned and unwrapped. It slides within its parent to keep the caret in view.
    Ref<Graphic> caret;  ///< A child of the label, anchored at its left edge.
    ContentKind contentKind = ContentKind::Plain;
    bool readOnly = false;

    LineEditor editor;
    bool isEditing = false;
};
