#pragma once

#include "engine/reflect/MemberInfo.h"

// Marks on members for editing tools. The running game evaluates none of them.
namespace CGV {

class PellimoreAttribute : public Attribute {
protected:
    PellimoreAttribute() = default;
};

class PellimoreValidationAttribute : public PellimoreAttribute {
public:
    virtual bool Validate(const FieldInfo& field, const Object& owner) const = 0;
    /// Of the latest `Validate`.
    virtual const std::string& ErrorMessage() const = 0;
};

/// On a list or a text: at least so many items, and none of them missing.
class ContainsAtLeastAttribute : public PellimoreValidationAttribute {
public:
    explicit ContainsAtLeastAttribute(int minimumItemCount) : count(minimumItemCount) {}

    bool Validate(const FieldInfo& field, const Object& owner) const override;
    const std::string& ErrorMessage() const override { return error; }

private:
    mutable std::string error;
    int count;
};

class NotEmptyAttribute : public ContainsAtLeastAttribute {
public:
    NotEmptyAttribute() : ContainsAtLeastAttribute(1) {}
};

/// Shows an operation as a button.
struct ButtonAttribute : PellimoreAttribute {
    explicit ButtonAttribute(std::string label) : Label(std::move(label)) {}

    std::string Label;
};

/// Names the operation to call after the field has been edited.
struct ExecuteOnChangedAttribute : Attribute {
    explicit ExecuteOnChangedAttribute(std::string method) : Method(std::move(method)) {}

    std::string Method;
    mutable bool IsDirty = false;
};

}  // namespace CGV
