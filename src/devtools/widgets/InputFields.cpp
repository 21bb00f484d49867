#include "devtools/widgets/InputFields.h"

#include "devtools/members/ParseUtilities.h"
#include "engine/base/Log.h"
#include "engine/reflect/MathCodecs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/InputBox.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"

namespace Pellimore::DebugWindow::UI::InputFields {
namespace {

namespace Parse = ParseUtilities;

std::string TypeNameOf(const ::ValueType* type) { return type ? type->Name() : "unknown"; }

std::string TextOf(const Value& value) { return value.IsNull() ? "" : value.ToString(); }

bool IsColor(const ::ValueType* type) { return type && type->id == typeid(Color); }

std::uint8_t ByteOf(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

std::string HexOf(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ByteOf(color.r), ByteOf(color.g), ByteOf(color.b), ByteOf(color.a));
}

void BaseInputField::Describe(TypeBuilder<BaseInputField>& /*type*/) {}

void BaseInputField::BindValueModel(std::shared_ptr<const IValueModel> model) {
    userChangedValue.RemoveAllListeners();
    ValueModel = std::move(model);
    if (!TryBindValueModel()) {
        Log::Error("Failed to bind {} to {}", TypeNameOf(ValueModel->ValueType()), Type().Name());
    }
}

void TextField::Describe(TypeBuilder<TextField>& type) {
    type.Base<BaseInputField>();
    type.Field("textInputField", &TextField::textInputField);
}

bool TextField::TryBindValueModel() {
    const ::ValueType* type = ValueModel->ValueType();
    const bool isKnown = type && (type->kind == ValueKind::Text || type->kind == ValueKind::Bool ||
                                  Parse::IsInteger(*type) || Parse::IsFloating(*type));
    const bool asString = HasModifier<Attributes::IShowAsString>(*ValueModel);
    if (!isKnown && !asString) Log::Warning("Unhandled type {}", TypeNameOf(type));
    const bool isEditable = isKnown && !ValueModel->IsReadOnly();
    textInputField->SetContentKind(!type || !isKnown          ? ContentKind::Plain
                                   : Parse::IsInteger(*type)  ? ContentKind::Integer
                                   : Parse::IsFloating(*type) ? ContentKind::Decimal
                                                              : ContentKind::Plain);
    textInputField->SetReadOnly(!isEditable);
    if (isEditable) textInputField->onEndEdit.AddListener({this, &TextField::OnEndEdit});
    UpdateDisplayValue();
    return true;
}

bool TextField::IsUserEditing() const { return textInputField->IsEditing(); }

void TextField::UpdateDisplayValue() { textInputField->SetText(TextOf(ValueModel->GetValue())); }

void TextField::OnEndEdit(std::string text) {
    if (ValueModel->IsReadOnly()) return UpdateDisplayValue();
    Value parsed;
    if (Parse::TryParseType(text, *ValueModel->ValueType(), parsed)) return userChangedValue.Invoke(parsed);
    Log::Error("Cannot set {} to type {}", text, ValueModel->ValueType()->Name());
    UpdateDisplayValue();
}

void ToggleField::Describe(TypeBuilder<ToggleField>& type) {
    type.Base<BaseInputField>();
    type.Field("toggleField", &ToggleField::toggleField);
}

bool ToggleField::TryBindValueModel() {
    const ::ValueType* type = ValueModel->ValueType();
    if (!type || type->kind != ValueKind::Bool) {
        Log::Error("Type {} is not compatible with ToggleField", TypeNameOf(type));
        return false;
    }
    toggleField->onValueChanged.AddListener({this, &ToggleField::OnToggled});
    UpdateDisplayValue();
    return true;
}

void ToggleField::UpdateDisplayValue() { toggleField->SetOnWithoutNotify(ValueModel->GetValue().AsBool()); }

void ToggleField::OnToggled(bool isOn) {
    if (ValueModel->IsReadOnly()) return UpdateDisplayValue();
    userChangedValue.Invoke(Value(isOn));
}

void SliderField::Describe(TypeBuilder<SliderField>& type) {
    type.Base<BaseInputField>();
    type.Field("textField", &SliderField::textField);
    type.Field("sliderField", &SliderField::sliderField);
}

bool SliderField::TryBindValueModel() {
    if (const auto* range = TryGetModifier<Attributes::ISliderConfig>(*ValueModel)) {
        sliderField->SetRange(range->Min(), range->Max());
    }
    const ::ValueType* type = ValueModel->ValueType();
    sliderField->SetWholeNumbers(type && Parse::IsInteger(*type));
    sliderField->onValueChanged.AddListener({this, &SliderField::OnSliderMoved});
    textField->BindValueModel(ValueModel);
    textField->UserChangedValue().AddListener({this, &SliderField::OnTextSet});
    UpdateDisplayValue();
    return true;
}

bool SliderField::IsUserEditing() const { return textField->IsUserEditing(); }

void SliderField::UpdateDisplayValue() {
    const Value value = ValueModel->GetValue();
    float number = 0;
    if (!Parse::TryParseNumericAsFloat(value, number)) {
        return Log::Error("Could not parse {}[{}] as float", TextOf(value), TypeNameOf(ValueModel->ValueType()));
    }
    sliderField->SetValueWithoutNotify(number);
    textField->UpdateDisplayValue();
}

void SliderField::OnSliderMoved(float value) {
    if (ValueModel->IsReadOnly()) return UpdateDisplayValue();
    Value numeric;
    if (!ValueModel->ValueType() || !Parse::TryParseFloatAsNumeric(value, *ValueModel->ValueType(), numeric)) {
        return Log::Error("Could not convert from float to {}", TypeNameOf(ValueModel->ValueType()));
    }
    userChangedValue.Invoke(numeric);
}

void ColorField::Describe(TypeBuilder<ColorField>& type) {
    type.Base<BaseInputField>();
    type.Field("preview", &ColorField::preview);
    type.Field("hexValue", &ColorField::hexValue);
    type.Field("red", &ColorField::red);
    type.Field("green", &ColorField::green);
    type.Field("blue", &ColorField::blue);
    type.Field("alpha", &ColorField::alpha);
}

void ColorField::OnCreated() {
    for (const Ref<Slider>& channel : {red, green, blue, alpha}) {
        channel->SetRange(0, 1);
        channel->onValueChanged.AddListener({this, &ColorField::OnChannelMoved});
    }
    hexValue->SetReadOnly(true);
}

bool ColorField::TryBindValueModel() {
    if (!IsColor(ValueModel->ValueType())) return false;
    if (const auto* fixed = TryGetModifier<Attributes::IFixedAlpha>(*ValueModel)) {
        fixedAlphaValue = fixed->Alpha();
        isAlphaFixed = true;
        alpha->GetObject().SetActive(false);
    }
    UpdateDisplayValue();
    return true;
}

void ColorField::OnChannelMoved(float /*value*/) {
    if (ValueModel->IsReadOnly()) return UpdateDisplayValue();
    const float a = isAlphaFixed ? fixedAlphaValue : alpha->GetValue();
    userChangedValue.Invoke(ToValue(Color{red->GetValue(), green->GetValue(), blue->GetValue(), a}));
}

void ColorField::UpdateDisplayValue() {
    const Color color = FromValue<Color>(ValueModel->GetValue());
    preview->SetColor(color);
    red->SetValueWithoutNotify(color.r);
    green->SetValueWithoutNotify(color.g);
    blue->SetValueWithoutNotify(color.b);
    alpha->SetValueWithoutNotify(color.a);
    hexValue->SetText(HexOf(color));
}

}  // namespace Pellimore::DebugWindow::UI::InputFields
