#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class SceneComponent;

namespace Pellimore::AssetValidation {

class IValidatable {
public:
    virtual ~IValidatable() = default;
    /// Replaces `errors` with a line for each problem.
    virtual bool IsValid(std::vector<std::string>& errors) const = 0;
};

namespace Utilities {

/// Runs the rules on each described field. A reference without rules must be set.
bool AreSerializedFieldsValid(const Object& validatable, std::vector<std::string>& errors);

/// Empty when there are no errors.
std::string FormatErrorMessage(const Object& object, const std::vector<std::string>& errors);

/// Asks every `IValidatable` component, active or not. `invalid`, when given, is replaced with those that fail.
bool IsActiveSceneValid(std::vector<Ref<SceneComponent>>* invalid, bool shouldLogErrors);

}  // namespace Utilities

/// A component's object's name, or an object's or an asset's own.
std::string NameOf(const Object& object);

}  // namespace Pellimore::AssetValidation

using Pellimore::AssetValidation::IValidatable;
