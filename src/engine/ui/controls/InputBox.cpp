/*
 * Runs the edit of one line of text and mirrors the editor's text and caret in two graphics.
 * `BeginEdit` opens text entry, each late frame of the edit reads the keys and shows the result,
 * and `EndEdit` closes text entry before it reports the text. `isEditing` gates these steps, so
 * ending twice raises one event.
 */
#include "engine/ui/controls/InputBox.h"

#include <algorithm>

#include "engine/input/Touchscreen.h"
#include "engine/ui/graphics/Label.h"

namespace {

constexpr float BlinkSeconds = 1;

}  // namespace

void InputBox::Describe(TypeBuilder<InputBox>& type) {
    type.Base<Control>();
    type.Property("text", &InputBox::GetText, &InputBox::SetText);
    type.Field("label", &InputBox::label);
    type.Field("caret", &InputBox::caret);
    type.Field("contentKind", &InputBox::contentKind);
    type.Field("readOnly", &InputBox::readOnly);
    type.Field("onEndEdit", &InputBox::onEndEdit);
}

void InputBox::SetText(std::string text) {
    editor.SetText(text);
    // An inactive box is left alone here; `OnActivated` shows the text later.
    if (IsActiveAndEnabled()) Show();
}

void InputBox::BeginEdit() {
    if (readOnly || !Responds()) return;
    isEditing = true;
    editor.MoveToEnd();
    Keyboard::SetTextEntry(true);
}

void InputBox::EndEdit() {
    if (!isEditing) return;
    StopEditing();
    Show();
    onEndEdit.Invoke(GetText());
}

void InputBox::OnLateFrame() {
    if (!isEditing) return;
    ReadKeys();
    Show();
    // Tested after `ReadKeys`, so characters typed in the same frame as Return are in the reported
    // text.
    if (Keyboard::WasPressed(Key::Return) || IsTouchedElsewhere() || !Responds()) EndEdit();
}

bool InputBox::IsTouchedElsewhere() const {
    return std::ranges::any_of(Touchscreen::Fingers(), [this](const Finger& finger) {
        // Only a touch that has just begun counts, so a finger may slide out of the box without
        // ending the edit.
        return finger.phase == FingerPhase::Began && !GetRectTransform().ContainsScreenPoint(finger.position);
    });
}

void InputBox::ReadKeys() {
    editor.Type(Keyboard::TypedText(), contentKind);
    for (const Key key : {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End}) {
        if (Keyboard::WasPressed(key)) editor.Press(key);
    }
}

void InputBox::StopEditing() {
    // Text entry is switched off only if this box was being edited. Deactivation comes straight
    // here, so it raises no `onEndEdit`.
    if (std::exchange(isEditing, false)) Keyboard::SetTextEntry(false);
}

void InputBox::Show() {
    label->SetText(GetText());
    RectTransform& line = label->GetRectTransform();
    RectTransform& caretRect = caret->GetRectTransform();
    const float caretX = isEditing ? label->WidthOf(editor.Caret()) : 0;
    // Only an edit scrolls the line to its caret; a box that has not been laid out yet has no width to scroll in.
    const float scroll = isEditing ? std::min(line.Size().x - caretRect.Size().x - caretX, 0.0f) : 0;
    line.SetAnchoredPosition({scroll, 0});
    caretRect.SetAnchoredPosition({caretX, 0});
    caret->SetEnabled(isEditing && Repeat(Time::RealNow(), BlinkSeconds) < BlinkSeconds / 2);
}
