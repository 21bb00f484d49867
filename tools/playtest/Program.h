#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Playtest {

/// The whole program, given its arguments and streams. Returns the exit code.
int Run(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output, std::ostream& errors);

}  // namespace Playtest
