#include "devtools/widgets/MemberWidgets.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/reflect/BasicCodecs.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"

namespace Pellimore::DebugWindow::UI {
namespace {

using namespace Models;

const IFieldInstance& AsField(const MemberInstancePtr& member) { return dynamic_cast<const IFieldInstance&>(*member); }

template <class Widget>
Ref<Widget> Place(const AssetRef<ObjectTemplate>& original, Ref<Transform> parent) {
    return Instantiate(original, parent)->GetComponent<Widget>();
}

}  // namespace

void FieldUiFactory::Describe(TypeBuilder<FieldUiFactory>& type) {
    type.Base<DataAsset>();
    type.Field("textFieldTemplate", &FieldUiFactory::textFieldTemplate);
    type.Field("sliderFieldTemplate", &FieldUiFactory::sliderFieldTemplate);
    type.Field("toggleFieldTemplate", &FieldUiFactory::toggleFieldTemplate);
    type.Field("colorFieldTemplate", &FieldUiFactory::colorFieldTemplate);
}

Ref<InputFields::BaseInputField> FieldUiFactory::CreateInputFieldForValue(const IValueModel& model,
                                                                          Ref<Transform> parent) const {
    const ::ValueType* type = model.ValueType();
    const AssetRef<ObjectTemplate>& original =
        (type && type->kind == ValueKind::Text) || HasModifier<Attributes::IShowAsString>(model) ? textFieldTemplate
        : type && type->kind == ValueKind::Bool                                                  ? toggleFieldTemplate
        : type && type->id == typeid(Color)                                                      ? colorFieldTemplate
        : HasModifier<Attributes::ISliderConfig>(model)                                          ? sliderFieldTemplate
                                                                                                 : textFieldTemplate;
    return Place<InputFields::BaseInputField>(original, parent);
}

void InputFieldContainer::Describe(TypeBuilder<InputFieldContainer>& type) {
    type.Field("fieldFactory", &InputFieldContainer::fieldFactory);
}

void InputFieldContainer::BindModel(std::shared_ptr<const IValueModel> model) {
    valueModel = std::move(model);
    if (!valueModel) return Log::Write(LogKind::Error, "Attempt to bind invalid model!", this);
    inputField = fieldFactory->CreateInputFieldForValue(*valueModel, GetTransform());
    inputField->BindValueModel(valueModel);
    inputField->UserChangedValue().AddListener({this, &InputFieldContainer::OnFieldChanged});
    if (const auto* periodic = TryGetModifier<Attributes::IPeriodicUpdateConfig>(*valueModel)) {
        updateRoutine = StartRoutine(PeriodicUpdateRoutine(periodic->PeriodSeconds()));
    }
}

void InputFieldContainer::OnFieldChanged(const Value& value) {
    OnUserSet.Invoke(value);
    inputField->UpdateDisplayValue();  // Shows what was really stored.
}

TimedRoutine InputFieldContainer::PeriodicUpdateRoutine(float periodSeconds) {
    co_await RealSeconds(periodSeconds);
    while (true) {
        if (inputField->IsUserEditing()) {
            co_await NextFrame();
            continue;
        }
        try {
            inputField->UpdateDisplayValue();
        } catch (const std::exception& failure) {
            Log::Exception(failure, this);
            co_return;
        }
        co_await RealSeconds(periodSeconds);
    }
}

void DebugWindowLabel::Describe(TypeBuilder<DebugWindowLabel>& type) { type.Field("label", &DebugWindowLabel::label); }

void DebugWindowLabel::SetText(const std::string& text) { label->SetText(text); }

void DebugWindowField::Describe(TypeBuilder<DebugWindowField>& type) {
    type.Field("label", &DebugWindowField::label);
    type.Field("inputField", &DebugWindowField::inputField);
}

void DebugWindowField::BindModel(MemberInstancePtr field) {
    fieldInstance = std::move(field);
    label->SetText(MemberDescriptorUtilities::GetUserFacingName(fieldInstance->MemberDescriptor()));
    inputField->BindModel(std::make_shared<ValueModel>(fieldInstance));
    inputField->OnUserSet.AddListener({this, &DebugWindowField::OnUserSet});
}

void DebugWindowField::OnUserSet(const Value& value) {
    MemberInstanceUtilities::SetValue(AsField(fieldInstance), value);
}

void ListItemField::Describe(TypeBuilder<ListItemField>& type) {
    type.Field("indexText", &ListItemField::indexText);
    type.Field("inputFieldContainer", &ListItemField::inputFieldContainer);
}

void ListItemField::BindModel(int index, std::shared_ptr<const IValueModel> model) {
    valueModel = std::move(model);
    indexText->SetText(std::to_string(index));
    inputFieldContainer->BindModel(valueModel);
}

const ::ValueType* DebugWindowListField::ListItemModel::ValueType() const {
    if (ListItem.IsBool()) return &ValueTypeOf<bool>();
    if (ListItem.IsInteger()) return &ValueTypeOf<std::int64_t>();
    if (ListItem.IsNumber()) return &ValueTypeOf<double>();
    if (ListItem.IsText()) return &ValueTypeOf<std::string>();
    return nullptr;  // Shown as its text, read-only.
}

void DebugWindowListField::Describe(TypeBuilder<DebugWindowListField>& type) {
    type.Field("label", &DebugWindowListField::label);
    type.Field("listRoot", &DebugWindowListField::listRoot);
    type.Field("listItemTemplate", &DebugWindowListField::listItemTemplate);
    type.Field("labelTemplate", &DebugWindowListField::labelTemplate);
}

void DebugWindowListField::BindModel(MemberInstancePtr field) {
    fieldInstance = std::move(field);
    ConfigureView();
    if (const auto* periodic = TryGetModifier<Attributes::IPeriodicUpdateConfig>(fieldInstance->MemberDescriptor())) {
        StartRoutine(PeriodicUpdateRoutine(periodic->PeriodSeconds()));
    }
}

void DebugWindowListField::ConfigureView() {
    const std::string name = MemberDescriptorUtilities::GetUserFacingName(fieldInstance->MemberDescriptor());
    const Value value = MemberInstanceUtilities::GetValue(AsField(fieldInstance));
    if (value.IsNull()) return label->SetText(name + " (list is null)");
    if (!value.IsList()) {
        return Log::Error("{} {} is not assignable to IList",
                          AsField(fieldInstance).FieldDescriptor().ValueType().Name(),
                          fieldInstance->MemberDescriptor().Name());
    }
    listMirror = value.AsList();
    label->SetText(fmt::format("{} (count: {})", name, listMirror.size()));
    const DebugModifiers& modifiers = fieldInstance->MemberDescriptor().Modifiers();
    for (int i = 0; i < std::min<int>(MaxDisplayItems, static_cast<int>(listMirror.size())); ++i) {
        Place<ListItemField>(listItemTemplate, listRoot)
            ->BindModel(i, std::make_shared<ListItemModel>(listMirror[i], modifiers));
    }
    if (listMirror.size() > MaxDisplayItems) {
        Place<DebugWindowLabel>(labelTemplate, listRoot)
            ->SetText(fmt::format("{} more item(s) not shown...", listMirror.size() - MaxDisplayItems));
    }
}

bool DebugWindowListField::HasChanged(const Value& value) const {
    const Value::List& items = value.AsList();
    if (items.size() != listMirror.size()) return true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool isSameObject =
            items[i].IsObject() && listMirror[i].IsObject() && items[i].AsObject() == listMirror[i].AsObject();
        if (!isSameObject && items[i].ToJson() != listMirror[i].ToJson()) return true;
    }
    return false;
}

TimedRoutine DebugWindowListField::PeriodicUpdateRoutine(float periodSeconds) {
    while (true) {
        co_await RealSeconds(periodSeconds);
        const Value value = MemberInstanceUtilities::GetValue(AsField(fieldInstance));
        if (!value.IsList()) co_return;
        if (!HasChanged(value)) continue;
        for (int row = listRoot->ChildCount() - 1; row >= 0; --row) {
            DestroyImmediately(listRoot->Children().At(row).GetObject());
        }
        ConfigureView();
    }
}

void DebugWindowMethod::Describe(TypeBuilder<DebugWindowMethod>& type) {
    type.Field("memberLabel", &DebugWindowMethod::memberLabel);
    type.Field("button", &DebugWindowMethod::button);
    type.Field("inputFieldTemplate", &DebugWindowMethod::inputFieldTemplate);
    type.Field("fieldContainer", &DebugWindowMethod::fieldContainer);
    type.Operation("Call", &DebugWindowMethod::Call);
}

void DebugWindowMethod::BindModel(MemberInstancePtr method) {
    methodInstance = std::move(method);
    memberLabel->SetText(MemberDescriptorUtilities::GetUserFacingName(methodInstance->MemberDescriptor()));
    const auto& descriptor = dynamic_cast<const IMethodInstance&>(*methodInstance).MethodDescriptor();
    const std::vector<ParameterDescription> parameters = descriptor.GetParameters();
    for (int i = 0; i < std::min<int>(MaxArguments, static_cast<int>(parameters.size())); ++i) {
        auto model = std::make_shared<ParameterValueModel>(parameters[i]);
        const Ref<InputFieldContainer> container = Place<InputFieldContainer>(inputFieldTemplate, fieldContainer);
        container->BindModel(model);
        container->OnUserSet.AddListener({this, [model](const ::Value& value) { model->Value = value; }});
        inputs.emplace_back(container, model);
    }
    button->onClick.AddListener({this, &DebugWindowMethod::Call});
}

void DebugWindowMethod::Call() {
    const auto& method = dynamic_cast<const IMethodInstance&>(*methodInstance);
    std::vector<::Value> arguments;
    for (const ParameterDescription& parameter : method.MethodDescriptor().GetParameters()) {
        arguments.push_back(parameter.defaultValue);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) arguments[i] = inputs[i].second->Value;
    MemberInstanceUtilities::Invoke(method, arguments);
}

void DebugWindowMethod::OnDestroyed() {
    if (button) button->onClick.RemoveListener({this, &DebugWindowMethod::Call});
    for (const auto& [container, model] : inputs) {
        if (container) container->OnUserSet.RemoveAllListeners();
    }
}

void MemberUIComponentFactory::Describe(TypeBuilder<MemberUIComponentFactory>& type) {
    type.Base<DataAsset>();
    type.Field("fieldTemplate", &MemberUIComponentFactory::fieldTemplate);
    type.Field("listFieldTemplate", &MemberUIComponentFactory::listFieldTemplate);
    type.Field("methodTemplate", &MemberUIComponentFactory::methodTemplate);
    type.Field("labelTemplate", &MemberUIComponentFactory::labelTemplate);
}

void MemberUIComponentFactory::CreateLabel(Ref<Transform> parent, const std::string& text) const {
    Place<DebugWindowLabel>(labelTemplate, parent)->SetText(text);
}

bool MemberUIComponentFactory::ShouldDisplayAsList(const IFieldInstance& field) {
    return field.FieldDescriptor().ValueType().kind == ValueKind::List ||
           (HasModifier<Attributes::IShowAsList>(field.MemberDescriptor()) &&
            field.FieldDescriptor().ValueType().kind == ValueKind::Other);
}

void MemberUIComponentFactory::CreateDebugUIComponent(Ref<Transform> page, const MemberInstancePtr& member) const {
    if (dynamic_cast<const IMethodInstance*>(member.get())) {
        return Place<DebugWindowMethod>(methodTemplate, page)->BindModel(member);
    }
    if (const auto* field = dynamic_cast<const IFieldInstance*>(member.get())) {
        if (ShouldDisplayAsList(*field)) return Place<DebugWindowListField>(listFieldTemplate, page)->BindModel(member);
        return Place<DebugWindowField>(fieldTemplate, page)->BindModel(member);
    }
    const IMemberInstance& instance = *member;
    const IMemberDescriptor& descriptor = instance.MemberDescriptor();
    const IDebugInfo& mark = *descriptor.DebugInfo();
    const std::string message =
        fmt::format("Failed to create UI for {} of type {} with descriptor {}and debug attribute {}", descriptor.Name(),
                    ShortTypeName(typeid(instance)), ShortTypeName(typeid(descriptor)), ShortTypeName(typeid(mark)));
    Log::Error("{}", message);
    CreateLabel(page, message);
}

}  // namespace Pellimore::DebugWindow::UI
