/*
 * Keeps one list of the lighting's fields and walks it for two ends: to describe them to data and
 * to blend two lightings. Each visit passes a name and a pointer to the member; describing uses
 * both, mixing only the pointer. A new field must join that list, or it is neither described nor
 * blended.
 */
#include "engine/render/lighting/Lighting.h"

#include "engine/reflect/TypeBuilder.h"

namespace {

void ForEachField(auto visit) {
    visit("towardSun", &Lighting::towardSun);
    visit("sun", &Lighting::sun);
    visit("skyLight", &Lighting::skyLight);
    visit("groundLight", &Lighting::groundLight);
    visit("rim", &Lighting::rim);
    visit("faceLight", &Lighting::faceLight);
    visit("faceShare", &Lighting::faceShare);
    visit("haze", &Lighting::haze);
    visit("hazeStart", &Lighting::hazeStart);
    visit("hazeEnd", &Lighting::hazeEnd);
    visit("hazeMax", &Lighting::hazeMax);
    visit("skyTop", &Lighting::skyTop);
    visit("skyMiddle", &Lighting::skyMiddle);
    visit("skyLow", &Lighting::skyLow);
    visit("stars", &Lighting::stars);
    visit("moon", &Lighting::moon);
    visit("horizon", &Lighting::horizon);
    visit("moonPosition", &Lighting::moonPosition);
    visit("cloudLit", &Lighting::cloudLit);
    visit("cloudShade", &Lighting::cloudShade);
    visit("steamLit", &Lighting::steamLit);
    visit("steamShade", &Lighting::steamShade);
}

}  // namespace

void Lighting::Describe(TypeBuilder<Lighting>& type) {
    ForEachField([&](const char* name, auto field) { type.Field(name, field); });
}

Lighting Lighting::Evening() {
    // What is left out keeps its morning value. Here that is `horizon` and `moonPosition`, so
    // between morning and this evening the moon fades but does not move.
    return {
        .towardSun = {0.66f, 0.55f, -0.50f},
        .sun = {0.24f, 0.24f, 0.30f},
        .skyLight = {0.09f, 0.27f, 0.62f},
        .groundLight = {0.32f, 0.22f, 0.38f},
        .rim = {0.30f, 0.20f, 0.36f},
        .faceLight = {1, 0.82f, 0.62f},
        .faceShare = 0.5f,
        .haze = Rgb(0x6264BC),
        .hazeStart = 22,
        .hazeEnd = 110,
        .hazeMax = 0.66f,
        .skyTop = Rgb(0x23286E),
        .skyMiddle = Rgb(0x6A56AC),
        .skyLow = Rgb(0xFFA884),
        .stars = 1,
        .moon = 1,
        .cloudLit = Rgb(0xC9A2D2),
        .cloudShade = Rgb(0x7A68B4),
        .steamLit = Rgb(0xFFE3DE),
        .steamShade = Rgb(0x9E94D6),
    };
}

// Both ends are blended field by field: a `hazeStart` of 28 and one of 22 give 25 at a `t` of 0.5.
Lighting Lighting::Mix(const Lighting& from, const Lighting& to, float t) {
    Lighting mixed;
    ForEachField([&](const char*, auto field) { mixed.*field = Lerp(from.*field, to.*field, t); });
    return mixed;
}
