#pragma once

#include <string_view>

#include "engine/math/Vector.h"

/// Reads a command line's "1280x720". Throws `std::invalid_argument`.
IntVec2 ParseScreenSize(std::string_view text);
