#pragma once

#include "engine/reflect/BasicCodecs.h"
#include "engine/reflect/MemberInfo.h"

namespace Pellimore::AssetValidation {

namespace AttributeValidationUtilities {
/// True for nothing, and for an object that has been destroyed.
inline bool IsNullWithEngineCheck(const Value& value) { return value.IsNull(); }
}  // namespace AttributeValidationUtilities

/// A rule on a field: `type.Field("name", &T::name).With(NonEmptyStringAttribute())`.
class ValidationBaseAttribute : public Attribute {
public:
    /// Sets `error` when it fails, as it does on a field of a type that the rule is not for.
    bool ExecuteValidationStrategy(const Object& validatable, const FieldInfo& field, std::string& error) const;

protected:
    /// Null for any type.
    virtual const ValueType* TargetBaseType() const = 0;
    virtual bool OnExecuteValidationStrategy(const Object& validatable, const FieldInfo& field,
                                             std::string& error) const = 0;

    /// Returns whether the field holds anything.
    template <class T>
    static bool TryGetValue(const FieldInfo& field, const Object& source, T& value) {
        const Value held = field.Get(source);
        if (AttributeValidationUtilities::IsNullWithEngineCheck(held)) return false;
        value = FromValue<T>(held);
        return true;
    }
};

class RequiredAttribute : public ValidationBaseAttribute {
    const ValueType* TargetBaseType() const override { return nullptr; }
    bool OnExecuteValidationStrategy(const Object& validatable, const FieldInfo& field,
                                     std::string& error) const override;
};

class StringValidationBaseAttribute : public ValidationBaseAttribute {
    virtual bool IsStringValid(const std::string& text, std::string& error) const = 0;

    const ValueType* TargetBaseType() const override { return &ValueTypeOf<std::string>(); }
    bool OnExecuteValidationStrategy(const Object& validatable, const FieldInfo& field,
                                     std::string& error) const override;
};

class NonEmptyStringAttribute : public StringValidationBaseAttribute {
    bool IsStringValid(const std::string& text, std::string& error) const override;
};

}  // namespace Pellimore::AssetValidation
