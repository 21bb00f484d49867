#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

struct Pixel {
    static Pixel From(Color color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1 / 255.0f); }

    bool operator==(const Pixel&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Pixels in memory, the bottom row first. Alpha is straight (not premultiplied).
class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    explicit Bitmap(IntVec2 size, Pixel fill = {});

    /// From a PNG or JPEG file's bytes; nothing when they are damaged or the picture is beyond `MaxSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Reads the header only.
    static std::optional<IntVec2> Measure(std::string_view bytes);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    IntVec2 Size() const { return size; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel& At(int x, int y) { return pixels.at(IndexOf(x, y)); }
    Pixel At(int x, int y) const { return pixels.at(IndexOf(x, y)); }

    /// Copies `source` in with its bottom-left corner at `corner`. It must fit.
    void Paste(const Bitmap& source, IntVec2 corner);

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size.x + x; }
    void FlipRows();

    IntVec2 size;
    std::vector<Pixel> pixels;
};
