#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Global.h"
#include "engine/reflect/Codec.h"

/// One of up to 32 named groups of objects, by which cameras, rays and collisions choose. In data: its name.
struct Layer {
    /// Throws `DataError` for an unknown name.
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    std::uint8_t index = 0;  ///< 0 is "Default".
};

/// A set of layers. In data: a name, a list of names, `Everything`, or `{except: [names]}`.
struct LayerMask {
    static LayerMask Of(Layer layer) { return {1U << layer.index}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Everything() { return {~0U}; }

    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

/// The layers' names and which of them collide, from content/settings/layers.yaml: a map from each layer to those
/// that it collides with. Naming a pair once is enough. "Default" and "UI" always exist.
class Layers : public Global<Layers> {
public:
    static constexpr std::size_t MostLayers = 32;

    Layers();

    /// Replaces the table. Throws `DataError`.
    void Define(const Value& table);

    const std::vector<std::string>& Names() const { return names; }
    LayerMask CollidingWith(Layer layer) const { return collisions.at(layer.index); }

private:
    std::vector<std::string> names;
    std::array<LayerMask, MostLayers> collisions;
};

template <>
struct Codec<Layer> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, Layer& into, const ReadContext&) { into = Layer::Named(from.AsText()); }
    static Value Write(Layer from) { return from.Name(); }
};

template <>
struct Codec<LayerMask> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, LayerMask& into, const ReadContext&);
    static Value Write(LayerMask from);
};
