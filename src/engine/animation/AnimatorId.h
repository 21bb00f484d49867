#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Codec.h"

/// The name of an animator's parameter or state, hashed (FNV-1a): `static constexpr AnimatorId Dancing = "Dancing";`
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t bits = 2166136261;
        for (const char letter : name) bits = (bits ^ static_cast<unsigned char>(letter)) * 16777619;
        hash = static_cast<int>(bits);
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    bool operator==(const AnimatorId&) const = default;

    int hash = 0;
};

/// The name, or its hash.
template <>
struct Codec<AnimatorId> {
    static constexpr ValueKind Kind = ValueKind::Other;
    static void Read(const Value& from, AnimatorId& into, const ReadContext&) {
        into.hash = from.IsText() ? AnimatorId(from.AsText()).hash : static_cast<int>(from.AsInteger());
    }
    static Value Write(AnimatorId from) { return from.hash; }
};
