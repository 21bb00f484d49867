#pragma once

#include "devtools/widgets/InputFields.h"
#include "engine/assets/DataAsset.h"
#include "engine/routines/Routines.h"
#include "engine/scene/loading/ObjectTemplate.h"

class Label;
class Button;
class RectTransform;

namespace Pellimore::DebugWindow::UI {

class InputFieldContainer;

/// Picks the input field for a value by its type and modifiers.
class FieldUiFactory : public DataAsset {
public:
    static void Describe(TypeBuilder<FieldUiFactory>& type);

    Ref<InputFields::BaseInputField> CreateInputFieldForValue(const IValueModel& model, Ref<Transform> parent) const;

private:
    AssetRef<ObjectTemplate> textFieldTemplate;
    AssetRef<ObjectTemplate> sliderFieldTemplate;
    AssetRef<ObjectTemplate> toggleFieldTemplate;
    AssetRef<ObjectTemplate> colorFieldTemplate;
};

/// Holds the input field of one value, and shows the value again after every edit, and periodically if asked.
class InputFieldContainer : public SceneComponent {
public:
    static void Describe(TypeBuilder<InputFieldContainer>& type);

    void BindModel(std::shared_ptr<const IValueModel> model);
    Event<const Value&> OnUserSet;

private:
    void OnFieldChanged(const Value& value);
    TimedRoutine PeriodicUpdateRoutine(float periodSeconds);

    AssetRef<FieldUiFactory> fieldFactory;
    std::shared_ptr<const IValueModel> valueModel;
    Ref<InputFields::BaseInputField> inputField;
    RoutineHandle updateRoutine;
};

class DebugWindowLabel : public SceneComponent {
public:
    static void Describe(TypeBuilder<DebugWindowLabel>& type);
    void SetText(const std::string& text);

private:
    Ref<Label> label;
};

/// A field or property, with its name and its input field.
class DebugWindowField : public SceneComponent {
public:
    /// The member as an input field sees it.
    class ValueModel : public IValueModel {
    public:
        explicit ValueModel(Models::MemberInstancePtr member) : member(std::move(member)) {}

        bool IsReadOnly() const override { return Field().FieldDescriptor().IsReadOnly(); }
        const ::ValueType* ValueType() const override { return &Field().FieldDescriptor().ValueType(); }
        Value GetValue() const override { return MemberInstanceUtilities::GetValue(Field()); }
        const DebugModifiers& Modifiers() const override { return Field().MemberDescriptor().Modifiers(); }

    private:
        const Models::IFieldInstance& Field() const { return dynamic_cast<const Models::IFieldInstance&>(*member); }

        Models::MemberInstancePtr member;
    };

    static void Describe(TypeBuilder<DebugWindowField>& type);
    void BindModel(Models::MemberInstancePtr field);

private:
    void OnUserSet(const Value& value);

    Ref<Label> label;
    Ref<InputFieldContainer> inputField;
    Models::MemberInstancePtr fieldInstance;
};

/// One read-only row of a list.
class ListItemField : public SceneComponent {
public:
    static void Describe(TypeBuilder<ListItemField>& type);
    void BindModel(int index, std::shared_ptr<const IValueModel> model);

private:
    Ref<Label> indexText;
    Ref<InputFieldContainer> inputFieldContainer;
    std::shared_ptr<const IValueModel> valueModel;
};

/// A list member: its count and up to 99 rows, rebuilt when the items change.
class DebugWindowListField : public SceneComponent {
public:
    static constexpr int MaxDisplayItems = 99;

    class ListItemModel : public IValueModel {
    public:
        ListItemModel(Value item, DebugModifiers modifiers)
            : ListItem(std::move(item)), modifiers(std::move(modifiers)) {}

        bool IsReadOnly() const override { return true; }
        const ::ValueType* ValueType() const override;
        Value GetValue() const override { return ListItem; }
        const DebugModifiers& Modifiers() const override { return modifiers; }

        Value ListItem;

    private:
        DebugModifiers modifiers;
    };

    static void Describe(TypeBuilder<DebugWindowListField>& type);
    void BindModel(Models::MemberInstancePtr field);

private:
    void ConfigureView();
    bool HasChanged(const Value& value) const;
    TimedRoutine PeriodicUpdateRoutine(float periodSeconds);

    Ref<Label> label;
    Ref<Transform> listRoot;
    AssetRef<ObjectTemplate> listItemTemplate;
    AssetRef<ObjectTemplate> labelTemplate;
    Models::MemberInstancePtr fieldInstance;
    std::vector<Value> listMirror;
};

/// A method: a button that calls it, and a field for each of its first three arguments.
class DebugWindowMethod : public SceneComponent {
public:
    static constexpr int MaxArguments = 3;

    class ParameterValueModel : public IValueModel {
    public:
        explicit ParameterValueModel(Models::ParameterDescription parameter)
            : parameterInfo(std::move(parameter)), Value(parameterInfo.defaultValue) {}

        bool IsReadOnly() const override { return false; }
        const ::ValueType* ValueType() const override { return parameterInfo.type; }
        ::Value GetValue() const override { return Value; }
        const DebugModifiers& Modifiers() const override { return none; }

        Models::ParameterDescription parameterInfo;
        ::Value Value;

    private:
        DebugModifiers none;
    };

    static void Describe(TypeBuilder<DebugWindowMethod>& type);
    void BindModel(Models::MemberInstancePtr method);
    void Call();

private:
    void OnDestroyed() override;

    Ref<Label> memberLabel;
    Ref<Button> button;
    AssetRef<ObjectTemplate> inputFieldTemplate;
    Ref<Transform> fieldContainer;
    Models::MemberInstancePtr methodInstance;
    std::vector<std::pair<Ref<InputFieldContainer>, std::shared_ptr<ParameterValueModel>>> inputs;
};

/// Makes the widgets of a page.
class IMemberUIFactory {
public:
    virtual ~IMemberUIFactory() = default;
    virtual void CreateLabel(Ref<Transform> parent, const std::string& text) const = 0;
    virtual void CreateDebugUIComponent(Ref<Transform> page, const Models::MemberInstancePtr& member) const = 0;
};

class MemberUIComponentFactory : public DataAsset, public IMemberUIFactory {
public:
    static void Describe(TypeBuilder<MemberUIComponentFactory>& type);

    void CreateLabel(Ref<Transform> parent, const std::string& text) const override;
    void CreateDebugUIComponent(Ref<Transform> page, const Models::MemberInstancePtr& member) const override;
    static bool ShouldDisplayAsList(const Models::IFieldInstance& field);

private:
    AssetRef<ObjectTemplate> fieldTemplate;
    AssetRef<ObjectTemplate> listFieldTemplate;
    AssetRef<ObjectTemplate> methodTemplate;
    AssetRef<ObjectTemplate> labelTemplate;
};

}  // namespace Pellimore::DebugWindow::UI
