/*
 * Describes the two lightings as fields and enrols the component with Graphics when it is
 * activated.
 */
#include "engine/render/lighting/Atmosphere.h"

#include "engine/render/Graphics.h"

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.Field("morning", &Atmosphere::morning);
    type.Field("evening", &Atmosphere::evening);
}

void Atmosphere::OnActivated() { entry.Join(Graphics::Get().atmospheres, *this); }
