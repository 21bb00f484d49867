/*
 * Enters an activated component at the end of the roster that FrameDrawer collects from.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Graphics.h"

void Drawable::OnActivated() { entry.Join(Graphics::Get().drawables, *this); }
