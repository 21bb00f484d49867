#pragma once

#include "engine/render/resources/Bitmap.h"

/// The few pictures that the engine paints for itself, by name: "white", "disc", "ring", "glow", "patch", "star",
/// "sparkle" and "moon". All but the moon are white, to be tinted.
std::optional<Bitmap> PaintBuiltinPicture(std::string_view name);
