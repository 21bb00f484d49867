/*
 * Checks objects against the rules attached to their described fields and reports what fails.
 * IsActiveSceneValid asks the scene's IValidatable components one by one. A component can answer
 * through AreSerializedFieldsValid, which walks its type's fields and passes them to
 * ValidateField. One error list is reused from component to component, so an IsValid
 * implementation has to replace its contents and not append.
 */
#include "core/validation/Validation.h"

#include "core/validation/ValidationRules.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Scene.h"

namespace Pellimore::AssetValidation {
namespace {

// One failed rule adds one line, so a field with two broken rules gives two. The error text is
// read only straight after a failure, because a rule that passes may leave it untouched.
void ValidateField(const Object& owner, const FieldInfo& field, std::vector<std::string>& errors) {
    bool hasRules = false;
    std::string error;
    for (const auto& attribute : field.Attributes()) {
        const auto* rule = dynamic_cast<const ValidationBaseAttribute*>(attribute.get());
        hasRules |= rule != nullptr;
        if (rule && !rule->ExecuteValidationStrategy(owner, field, error)) {
            errors.push_back(fmt::format("{}: {}", field.Name(), error));
        }
    }
    // Any validation rule, even one that passes on an empty field, switches this default off. A
    // reference carrying only other kinds of attribute is still required to be set.
    const bool mustBeSet = !hasRules && field.Type().kind == ValueKind::Reference;
    if (mustBeSet && !RequiredAttribute().ExecuteValidationStrategy(owner, field, error)) errors.push_back(error);
}

}  // namespace

// The first cast that fits decides; a pointer cast that does not fit gives null and falls through
// to the next.
std::string NameOf(const Object& object) {
    if (const auto* component = dynamic_cast<const SceneComponent*>(&object)) return component->Name();
    if (const auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->Name();
    const auto* asset = dynamic_cast<const Asset*>(&object);
    return asset ? asset->Name() : object.DebugName();
}

bool Utilities::AreSerializedFieldsValid(const Object& validatable, std::vector<std::string>& errors) {
    errors.clear();
    for (const FieldInfo* field : TypeInfo::Of(validatable).Fields()) {
        if (!field->IsProperty() && !field->IsStatic()) ValidateField(validatable, *field, errors);
    }
    return errors.empty();
}

// The typeid of a polymorphic reference gives the object's real class, not Object. Two errors give
// a heading with "has 2 error(s):" and then two lines.
std::string Utilities::FormatErrorMessage(const Object& object, const std::vector<std::string>& errors) {
    if (errors.empty()) return "";
    std::string message = "<b>" + NameOf(object) + ":" + ShortTypeName(typeid(object)) + "</b>";
    message += fmt::format(" has {0} error(s):\n", errors.size());
    for (const std::string& error : errors) message += error + "\n";
    return message;
}

bool Utilities::IsActiveSceneValid(std::vector<Ref<SceneComponent>>* invalid, bool shouldLogErrors) {
    std::vector<Ref<SceneComponent>> failed;
    std::vector<std::string> errors;
    for (const Ref<IValidatable>& validatable : Scene::FindComponents<IValidatable>(Inactive::Include)) {
        if (validatable->IsValid(errors)) continue;
        const SceneComponent& component = *failed.emplace_back(validatable.As<SceneComponent>());
        if (shouldLogErrors) Log::Write(LogKind::Error, FormatErrorMessage(component, errors), &component);
    }
    // Written only after the scan, and skipped when the caller passed null; the return value is
    // the same either way.
    if (invalid) *invalid = failed;
    return failed.empty();
}

}  // namespace Pellimore::AssetValidation
