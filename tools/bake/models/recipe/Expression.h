#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Bake {

/// The value of a sum such as "2*sin(30)-rand()/4", or nothing if the text is not one. Angles are degrees.
std::optional<float> EvaluateExpression(std::string_view text, const std::function<float()>& random);

}  // namespace Bake
