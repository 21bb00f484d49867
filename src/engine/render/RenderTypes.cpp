/*
 * Enters the rendering components and Material in the type registry. Renderer is abstract but is
 * listed too, as it has a Describe of its own with the shared properties, such as material and
 * color. Drawable has none and is not listed.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Atmosphere.h"
#include "engine/render/lighting/Halo.h"
#include "engine/render/lighting/Lamp.h"
#include "engine/render/lighting/MoonReflection.h"
#include "engine/render/lighting/ShadowPatch.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/ModelRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera, Atmosphere, Lamp, Halo, MoonReflection, ShadowPatch, Material, ParticleSystem>();
    registry
        .Add<Renderer, MeshRenderer, ModelRenderer, InstancedRenderer, SpriteRenderer, LineRenderer, TrailRenderer>();
}
