#pragma once

#include <vector>

#include "engine/ui/layout/Alignment.h"

/// A piece of a picture and where it goes.
struct PictureQuad {
    Rect area;
    Rect uv{0, 0, 1, 1};  ///< From the picture's bottom left.
};

/// The largest rectangle of the picture's proportions within `area`, leaning towards `pivot`.
Rect FitInside(const Rect& area, Vec2 pictureSize, Vec2 pivot);

/// The whole of `area`, showing as much of the picture as fits it at the picture's proportions: what overflows is cut
/// off, and the part shown leans towards `pivot`.
PictureQuad CoverArea(const Rect& area, Vec2 pictureSize, Vec2 pivot);

/// Up to nine pieces: corners that keep their size, and edges and a middle that stretch. `borders` is in canvas
/// units, as is `pictureSize`. Where opposite borders would overlap, all of them shrink, so round corners stay round.
std::vector<PictureQuad> Slice(const Rect& area, Vec2 pictureSize, Padding borders);

/// The outline of the part of the unit square that a clock's hand sweeps from twelve in `amount` of a turn, as a fan
/// whose first point is the middle.
std::vector<Vec2> ClockSweep(float amount);
