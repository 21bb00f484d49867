#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

class Graphic;

struct ShownGraphic {
    Graphic* graphic = nullptr;
    CanvasState state;
};

/// Adds the enabled graphics on and below a root canvas, and leaves the whole list in drawing order.
/// It holds plain pointers: use it at once.
void CollectGraphics(const Canvas& root, std::vector<ShownGraphic>& shown);
