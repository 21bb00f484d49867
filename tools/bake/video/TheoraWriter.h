#pragma once

#include <span>
#include <string>

namespace Bake {

/// An Ogg file from PNG files of one size, both sides a multiple of 16. Throws for any other.
std::string WriteTheora(std::span<const std::string> pictures, int framesPerSecond);

}  // namespace Bake
