#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Bake {

class Job;

/// A kind of source file, and how to bake one. Kinds.cpp lists them all.
struct Kind {
    std::string folder;                ///< "models/", or "" for anywhere.
    std::vector<std::string> endings;  ///< Such as ".yaml".
    /// The folders of tools/bake (or "spline") whose code `bake` runs: a change there rebakes this kind. The frame and
    /// the engine's maths always count.
    std::vector<std::string> code;
    /// Runs beside other jobs. It reads only through the job, and gives the same bytes for the same input.
    std::function<void(Job&)> bake;
    bool isReadyMade = false;  ///< Its outputs replace a recipe's outputs of the same path.
};

}  // namespace Bake
