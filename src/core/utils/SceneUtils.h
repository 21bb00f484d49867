#pragma once

#include "core/utils/Utils.h"
#include "engine/scene/Transform.h"

namespace Quobbin::Utils {

/// The parent has no children when this returns, although they only go at the end of the frame.
void DestroyAllChildren(Transform& parent);
/// Breadth first, starting with the parent itself.
Ref<Transform> FindDeepChild(Transform& aParent, std::string_view aName);

/// A blank becomes "%20".
std::string URLEscape(std::string_view text);
void SendEmail(const std::string& emailAddress, std::string_view subject);

}  // namespace Quobbin::Utils
