#pragma once

#include <string>

/// A random identifier such as "0f8fad5b-d9cb-469f-a165-70867728950e". It leaves the game's seeded numbers alone.
std::string NewGuid();
