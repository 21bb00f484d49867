/*
 * Runs a single rule on a single field. The public entry point compares the field's type with the
 * rule's target, then hands over to the virtual check; string rules add one more step, which
 * fetches the text and passes it to IsStringValid.
 */
#include "core/validation/ValidationRules.h"

namespace Pellimore::AssetValidation {

bool ValidationBaseAttribute::ExecuteValidationStrategy(const Object& validatable, const FieldInfo& field,
                                                        std::string& error) const {
    const ValueType* target = TargetBaseType();
    // The type ids must be equal. A null target accepts a field of any type, as RequiredAttribute
    // does.
    if (!target || target->id == field.Type().id) return OnExecuteValidationStrategy(validatable, field, error);
    error = "Validation strategy for type " + target->Name() + " cannot be applied to " + field.Type().Name();
    return false;
}

bool RequiredAttribute::OnExecuteValidationStrategy(const Object& validatable, const FieldInfo& field,
                                                    std::string& error) const {
    Value value;
    if (TryGetValue(field, validatable, value)) return true;
    error = "Field not assigned";
    return false;
}

bool StringValidationBaseAttribute::OnExecuteValidationStrategy(const Object& validatable, const FieldInfo& field,
                                                                std::string& error) const {
    std::string text;
    // A field that holds nothing passes here; only text that is present gets judged.
    return !TryGetValue(field, validatable, text) || IsStringValid(text, error);
}

bool NonEmptyStringAttribute::IsStringValid(const std::string& text, std::string& error) const {
    // Only the length counts: "" fails, while a single space passes.
    if (text.empty()) error = "Must be a non-zero length string.";
    return !text.empty();
}

}  // namespace Pellimore::AssetValidation
