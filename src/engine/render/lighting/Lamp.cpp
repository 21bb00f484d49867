/*
 * Turns a lamp's fields into a point light and enrols the lamp on activation.
 */
#include "engine/render/lighting/Lamp.h"

#include "engine/render/Graphics.h"
#include "engine/render/resources/MeshData.h"

void Lamp::Describe(TypeBuilder<Lamp>& type) {
    type.Field("color", &Lamp::color);
    type.Field("intensity", &Lamp::intensity);
    type.Field("reach", &Lamp::reach);
    type.Field("alwaysOn", &Lamp::alwaysOn);
}

PointLight Lamp::GetLight(float night) const {
    // At night 0 a lamp that is not `alwaysOn` still returns a light, but a black one.
    return {GetTransform().Position(), std::max(reach, TinyLength),
            ToAlbedo(color) * intensity * (alwaysOn ? 1 : night)};
}

void Lamp::OnActivated() { entry.Join(Graphics::Get().lamps, *this); }
