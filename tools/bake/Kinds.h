/*
 * Declares the table of source kinds that Main.cpp hands to Baker.
 */
#pragma once

#include <vector>

#include "bake/frame/Kind.h"

namespace Bake {

std::vector<Kind> AllKinds();

}  // namespace Bake
