#pragma once

#include "devtools/members/MemberDescriptors.h"
#include "engine/events/Event.h"
#include "engine/scene/SceneComponent.h"

class InputBox;
class Slider;
class Toggle;
class Image;

namespace Pellimore::DebugWindow {

/// What an input field shows and edits: a member, a list item or a method's argument.
class IValueModel : public IHasDebugModifiers {
public:
    virtual bool IsReadOnly() const = 0;
    /// Null when the value's type is not known.
    virtual const ::ValueType* ValueType() const = 0;
    virtual Value GetValue() const = 0;
};

namespace UI::InputFields {

class IInputField {
public:
    virtual ~IInputField() = default;
    virtual Event<const Value&>& UserChangedValue() = 0;
    virtual bool IsUserEditing() const = 0;
    virtual void BindValueModel(std::shared_ptr<const IValueModel> model) = 0;
    virtual void UpdateDisplayValue() = 0;
};

/// Shows one value, and raises what the user sets. Showing never notifies, or it would write the value back.
class BaseInputField : public SceneComponent, public IInputField {
public:
    static void Describe(TypeBuilder<BaseInputField>& type);

    Event<const Value&>& UserChangedValue() override { return userChangedValue; }
    /// Drops the listeners of the last model.
    void BindValueModel(std::shared_ptr<const IValueModel> model) override;

protected:
    virtual bool TryBindValueModel() = 0;

    std::shared_ptr<const IValueModel> ValueModel;
    Event<const Value&> userChangedValue;
};

/// A text box, for text, truth values, numbers, and the text form of anything else.
class TextField : public BaseInputField {
public:
    static void Describe(TypeBuilder<TextField>& type);

    bool IsUserEditing() const override;
    void UpdateDisplayValue() override;

protected:
    bool TryBindValueModel() override;

private:
    void OnEndEdit(std::string text);

    Ref<InputBox> textInputField;
};

class ToggleField : public BaseInputField {
public:
    static void Describe(TypeBuilder<ToggleField>& type);

    bool IsUserEditing() const override { return false; }
    void UpdateDisplayValue() override;

protected:
    bool TryBindValueModel() override;

private:
    void OnToggled(bool isOn);

    Ref<Toggle> toggleField;
};

/// A slider over the range that the member's modifier gives, beside a text box.
class SliderField : public BaseInputField {
public:
    static void Describe(TypeBuilder<SliderField>& type);

    bool IsUserEditing() const override;
    void UpdateDisplayValue() override;

protected:
    bool TryBindValueModel() override;

private:
    void OnSliderMoved(float value);
    void OnTextSet(const Value& value) { userChangedValue.Invoke(value); }

    Ref<TextField> textField;
    Ref<Slider> sliderField;
};

/// Four sliders and a preview, with the colour's hexadecimal text.
class ColorField : public BaseInputField {
public:
    static void Describe(TypeBuilder<ColorField>& type);

    bool IsUserEditing() const override { return false; }
    void UpdateDisplayValue() override;

protected:
    bool TryBindValueModel() override;

private:
    void OnCreated() override;
    void OnChannelMoved(float value);

    Ref<Image> preview;
    Ref<InputBox> hexValue;
    Ref<Slider> red;
    Ref<Slider> green;
    Ref<Slider> blue;
    Ref<Slider> alpha;
    bool isAlphaFixed = false;
    float fixedAlphaValue = 1;
};

/// "#RRGGBBAA".
std::string HexOf(Color color);

}  // namespace UI::InputFields
}  // namespace Pellimore::DebugWindow
