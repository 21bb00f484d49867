/*
 * Assembles the GLSL for both stages of a program from a heading of #define lines, one shared text
 * and a main for each stage. The shared text holds the lighting, so Shade can run in the vertex
 * shader or, under PER_PIXEL, in the fragment shader. Lit surfaces go from linear albedo through
 * diffuse and lamp light, and sheen except on the ground, to ToColor and then the haze; unlit,
 * cloud and steam surfaces return before that. ToColor keeps light up to 0.8, bends what is
 * brighter towards 1 and takes the square root.
 */
#include "engine/render/draw/Shaders.h"

#include <fmt/format.h>

namespace {

// The uniform block mirrors ViewUniforms in Painter.cpp. Light is linear; what is named a colour is not.
constexpr const char* Common = R"(
layout(std140) uniform View {
    mat4 viewProjection;
    vec4 eyeAndTime;
    vec4 towardSun, sunLight, skyLight, groundLight, rimLight;
    vec4 faceLight;  // w: its share
    vec4 hazeColor;
    vec4 haze;  // start, 1 / depth, most
    vec4 cloudLit, cloudShade, steamLit, steamShade;
    vec4 nightAndLampCount;
    vec4 lampPlaces[MAX_LAMPS];  // w: 1 / reach
    vec4 lampLights[MAX_LAMPS];
};

struct Point {
    vec3 position, normal, albedo;
    float openness, sun, gloss, glow;
};

vec3 LampLight(Point point) {
    vec3 light = vec3(0);
    for (int i = 0; i < int(nightAndLampCount.y); ++i) {
        vec3 toLamp = lampPlaces[i].xyz - point.position;
        float range = length(toLamp) + 1e-4;
        float strength = max(1.0 - range * lampPlaces[i].w, 0.0);
        light += lampLights[i].rgb * strength * strength * max(dot(point.normal, toLamp) / range * 0.7 + 0.3, 0.0);
    }
    return light;
}

vec3 DiffuseLight(Point point) {
    vec3 crevice = mix(point.albedo * vec3(0.62, 0.5, 0.42) + 0.08, vec3(1), point.openness);
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, point.normal.y * 0.5 + 0.5) * crevice;
    float wrapped = max((dot(point.normal, towardSun.xyz) + 0.3) / 1.3, 0.0);
    vec3 sun = sunLight.rgb * (1.15 * wrapped * point.sun * (0.4 + 0.6 * point.openness));
    return ambient + sun + LampLight(point) * point.openness;
}

// The highlight comes from straight above, wherever the sun is, so that every toy shows one.
vec3 Sheen(Point point, vec3 toEye) {
    float highlight = max(dot(point.normal, normalize(toEye + vec3(0.15, 0.98, -0.15))), 0.0);
    for (int i = 0; i < 5; ++i) highlight *= highlight;
    float edge = 1.0 - max(dot(point.normal, toEye), 0.0);
    float rim = edge * edge * edge * min(point.gloss * 4.0, 1.0);
    return point.openness * ((sunLight.rgb + skyLight.rgb) * (0.3 * point.gloss * highlight) +
                             rimLight.rgb * rim * (point.albedo * 0.6 + 0.4));
}

// Bluish glass shows the amber room behind it; a bulb or a lantern shines in its own hue.
vec3 EveningGlow(vec3 albedo) {
    vec3 room = mix(vec3(1, 0.5, 0.1), vec3(1, 0.8, 0.3), smoothstep(0.09, 0.38, albedo.r));
    vec3 bulb = mix(albedo / max(max(albedo.r, albedo.g), 0.01), vec3(1, 0.88, 0.45), 0.4) * 1.2;
    return albedo.b > albedo.r ? room : bulb;
}

vec3 ToColor(vec3 light) {
    vec3 excess = max(light - 0.8, 0.0) * 5.0;
    return sqrt(min(light, 0.8) + 0.2 - 0.2 / (1.0 + excess + excess * excess));
}

float HazeAt(float range) {
    float clear = 1.0 - clamp((range - haze.x) * haze.y, 0.0, 1.0);
    return haze.z * (1.0 - clear * sqrt(clear));
}

vec3 Shade(vec3 position, vec3 normal, vec3 albedo, vec4 surface) {
#if defined(UNLIT)
    return sqrt(albedo);
#elif defined(CLOUD) || defined(STEAM)
    float lit = smoothstep(-0.7, 0.6, dot(normal, towardSun.xyz) * 0.6 + normal.y * 0.5);
#ifdef CLOUD
    return sqrt(albedo) * mix(cloudShade.rgb, cloudLit.rgb, lit);
#else
    return sqrt(albedo) * mix(steamShade.rgb, steamLit.rgb, lit);
#endif
#else
    Point point = Point(position, normal, albedo, surface.x * sqrt(surface.x), surface.y, surface.z, surface.w);
#ifdef FACE
    point.openness = mix(point.openness, 1.0, 0.5);
    point.sun = mix(point.sun, 1.0, 0.6);
    vec3 light = albedo * mix(DiffuseLight(point), faceLight.rgb, faceLight.w);
#else
    vec3 light = albedo * DiffuseLight(point);
#endif
    vec3 toEye = eyeAndTime.xyz - position;
    float range = length(toEye);
#ifndef GROUND
    light += Sheen(point, toEye / range);
    light = mix(light, EveningGlow(albedo), min(point.glow, 1.0) * nightAndLampCount.x);
#endif
    return mix(ToColor(light), hazeColor.rgb, HazeAt(range));
#endif
}

#ifdef PER_PIXEL
VARYING vec3 worldPosition, worldNormal;
VARYING vec4 pointSurface, pointTint;
#endif
#ifdef EFFECTS
VARYING vec3 modelPosition;
#endif
#ifdef PICTURE
VARYING vec2 pictureUv;
#endif
VARYING vec4 pointColor;  // Per pixel: the albedo. Otherwise the finished colour, premultiplied.
)";

// Locations 0 to 5 match GlMesh::Attribute; the placement fills 6 to 8 and the tint 9. Matrices
// arrive as rows, so the vector stands on the left: row (1, 0, 0, 5) takes x = 2 to 7. With PARTS
// the part rows replace the placement altogether, and part 2 reads rows 6 to 8. A squash to half
// height scales normals by (0.5, 1, 0.5) before they are normalised; mirroring would turn them
// inwards, so the determinant's sign turns them back. The 1e-30 guards against a zero normal.
// Tints are squared to make them linear.
constexpr const char* VertexMain = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 albedo;
layout(location = 3) in vec4 surface;
layout(location = 4) in vec2 uv;
layout(location = 5) in float part;
layout(location = 6) in mat3x4 placement;
layout(location = 9) in vec4 tint;

uniform vec4 pictureWindow;
#ifdef PARTS
uniform vec4 partRows[3 * MAX_PARTS];
#endif

void main() {
#ifdef PARTS
    int first = int(part) * 3;
    mat3x4 rows = mat3x4(partRows[first], partRows[first + 1], partRows[first + 2]);
#else
    mat3x4 rows = placement;
#endif
    vec3 world = vec4(position, 1) * rows;
    gl_Position = viewProjection * vec4(world, 1);

    // The cofactors keep normals upright under squash and shear.
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    turned *= inversesqrt(dot(turned, turned) + 1e-30) * (dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0);

#ifdef PICTURE
    pictureUv = uv * pictureWindow.xy + pictureWindow.zw;
#endif
#ifdef EFFECTS
    modelPosition = position;
#endif
#ifdef PER_PIXEL
    worldPosition = world;
    worldNormal = turned;
    pointSurface = surface;
    pointTint = tint;
    pointColor = albedo;
#else
    pointColor = vec4(Shade(world, turned, albedo.rgb * tint.rgb * tint.rgb, surface), 1) * (albedo.a * tint.a);
#endif
}
)";

constexpr const char* FragmentMain = R"(
uniform sampler2D picture;
uniform vec4 effects;  // contrast, mud, shine
out vec4 result;

#ifdef EFFECTS
// Splashes that spread upwards and run together as the amount goes from 0 to 3.
float MudCover() {
    vec3 wave = sin(modelPosition * 9.0 + 1.7 * sin(modelPosition.yzx * 6.0 + 1.0));
    float dryness = 0.5 + (wave.x + wave.y + wave.z) / 6.0 + 0.1 * worldNormal.y;
    return smoothstep(0.0, 0.03, 0.2 + effects.y * 0.11 - dryness) * min(effects.y * 4.0, 1.0);
}

// A slanting band of light that sweeps across every two seconds.
float Glint() {
    float along = fract((modelPosition.x + modelPosition.y + modelPosition.z) * 0.2 - eyeAndTime.w * 0.5);
    return effects.z * 0.6 * (1.0 - smoothstep(0.02, 0.07, abs(along - 0.5)));
}
#endif

void main() {
#ifdef PER_PIXEL
    vec3 albedo = pointColor.rgb;
#ifdef PICTURE
    vec4 painted = texture(picture, pictureUv, -0.5);
    albedo = sqrt(max(albedo, 0.0)) * (1.0 - painted.a) + painted.rgb;
    albedo *= albedo;
#endif
    albedo *= pointTint.rgb * pointTint.rgb;
#if defined(EFFECTS) && !defined(FACE)
    albedo = mix(albedo, vec3(0.2, 0.09, 0.04), MudCover());
#endif
    // Multisampling reads values a little beyond a triangle's edge, where they may be negative.
    albedo = max(albedo, 0.0);
    vec3 color = Shade(worldPosition, normalize(worldNormal), albedo, max(pointSurface, 0.0));
#ifdef EFFECTS
    color += (1.0 - color) * (sqrt(albedo) * 0.7 + 0.2) * effects.x;
    color = mix(color, vec3(1), Glint());
#endif
    result = vec4(color, 1) * (pointColor.a * pointTint.a);
#elif defined(PICTURE)
    result = pointColor * texture(picture, pictureUv, -0.5);
#else
    result = pointColor;
#endif
}
)";

// PAINT is tested nowhere in the shaders: it takes the general lit branch of Shade. Unlit leaves
// the switch for the return below, which also serves a value outside the enum.
const char* ShadingFlag(Shading shading) {
    switch (shading) {
        case Shading::Paint: return "PAINT";
        case Shading::Ground: return "GROUND";
        case Shading::Face: return "FACE";
        case Shading::Cloud: return "CLOUD";
        case Shading::Steam: return "STEAM";
        case Shading::Unlit: break;
    }
    return "UNLIT";
}

// The defines must precede the shared text, whose #if lines read them. GlProgram puts the version
// line in front, so none may appear here.
std::string Compose(const ShaderVariant& variant, const char* varying, const char* main) {
    const auto flag = [](bool set, const char* name) { return set ? fmt::format("#define {}\n", name) : ""; };
    // A lit picture changes the albedo before lighting, so Shade must run for each pixel. An unlit
    // one only multiplies the vertex colour: Paint with a picture is shaded per pixel, Unlit with
    // a picture is not.
    const bool litPicture = variant.picture && variant.shading != Shading::Unlit;
    // MaxLamps also sizes the arrays in ViewUniforms, so both sides change together. 64 parts take
    // 192 uniform vectors, and OpenGL ES 3.0 guarantees only 256 in a vertex shader, so
    // MaxPartsPerDraw has little room to grow. Effects force PER_PIXEL because the mud reads
    // worldNormal, which is declared only then.
    return fmt::format("#define MAX_LAMPS {}\n#define MAX_PARTS {}\n#define VARYING {}\n", MaxLamps, MaxPartsPerDraw,
                       varying) +
           flag(true, ShadingFlag(variant.shading)) + flag(variant.picture, "PICTURE") + flag(variant.parts, "PARTS") +
           flag(variant.effects, "EFFECTS") + flag(litPicture || variant.effects, "PER_PIXEL") + Common + main;
}

}  // namespace

// Both stages compose from the same flags, so their varyings match, as linking requires.
std::string ShaderVariant::VertexSource() const { return Compose(*this, "out", VertexMain); }

// Here VARYING becomes `in`, so the fragment shader receives what the vertex shader declared as
// `out`.
std::string ShaderVariant::FragmentSource() const { return Compose(*this, "in", FragmentMain); }
