/*
 * Checks that a list or text field holds at least `count` items and no null ones, building the
 * message in `error` as it goes.
 */
#include "core/validation/EditorAttributes.h"

#include <algorithm>
#include <utility>

#include "core/validation/Validation.h"

bool CGV::ContainsAtLeastAttribute::Validate(const FieldInfo& field, const Object& owner) const {
    const std::string name = Pellimore::AssetValidation::NameOf(owner);
    error = fmt::format("Property: {0}\non SceneObject: {1}\n", field.Name(), name);

    const ValueKind kind = field.Type().kind;
    if (kind != ValueKind::List && kind != ValueKind::Text) {
        error += "Must be Array, List, or String to use attribute properly";
        return false;
    }
    const Value items = field.Get(owner);
    if (items.IsList() && std::ranges::any_of(items.AsList(), &Value::IsNull)) {
        error += "cannot contain NULL";
        return false;
    }
    // Written before the outcome is known, so `error` holds text even on success; only the return
    // value tells.
    error += fmt::format("Must contain AT LEAST ({}) item(s)", count);
    return !items.IsNull() &&
           std::cmp_greater_equal(items.IsText() ? items.AsText().size() : items.AsList().size(), count);
}
