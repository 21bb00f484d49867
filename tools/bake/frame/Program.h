#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Runs `command[0]` from the PATH, without a shell, feeds it `input` and returns its standard output. If it cannot
/// start or does not exit with 0, throws with what it wrote to standard error.
std::string RunProgram(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace Bake
