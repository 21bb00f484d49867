#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Bake {

/// Somewhere in a source file. Lines count from 1; 0 means the file as a whole.
struct Place {
    std::string file;
    int line = 0;
};

/// A mistake in a source. It reads "file:line: message". Any other exception that leaves a job is put down to the
/// job's source as a whole.
class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& message)
        : std::runtime_error(place.line > 0 ? fmt::format("{}:{}: {}", place.file, place.line, message)
                                            : fmt::format("{}: {}", place.file, message)) {}
};

}  // namespace Bake
