/*
 * Reads and writes pictures through the stb libraries and keeps them as rows of four-byte pixels.
 * Those libraries put the top row first and this class the bottom one, so both decoding and saving
 * flip the rows.
 */
#include "engine/render/resources/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

constexpr int Channels = 4;

// Values outside 0 to 1 are clamped first, so 1.5 becomes 255 instead of wrapping round.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); }

const stbi_uc* Start(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

void Append(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// A negative side counts as 0. The index just past the last row is the pixel count, 12 for 4 by 3;
// it is worked out from the size member, which must therefore be declared before the pixels.
Bitmap::Bitmap(IntVec2 size, Pixel fill) : size(glm::max(size, 0)), pixels(IndexOf(0, this->size.y), fill) {}

std::optional<IntVec2> Bitmap::Measure(std::string_view bytes) {
    IntVec2 size;
    if (!stbi_info_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) return {};
    return std::max(size.x, size.y) <= MaxSide ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // The size limit is checked from the header, before the decoder takes memory for the whole
    // picture.
    if (!Measure(bytes)) return {};
    IntVec2 size;
    // The decoder's buffer is released by its own function on each way out, even if making the
    // bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(Start(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, Channels),
        stbi_image_free);
    if (!decoded) return {};

    Bitmap bitmap(size);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.Pixels().size_bytes());
    bitmap.FlipRows();
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    // Flips a copy, as saving must leave this bitmap as it was.
    Bitmap topFirst = *this;
    topFirst.FlipRows();
    std::ofstream file(path, std::ios::binary);
    // A stride of 0 tells the library that the rows are tightly packed.
    const bool encoded = stbi_write_png_to_func(Append, &file, size.x, size.y, Channels, topFirst.pixels.data(), 0);
    // Flushing brings out errors that buffering would hide. A file that failed to open is caught
    // here too, since its stream stays in the failed state.
    if (!encoded || !file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

void Bitmap::Paste(const Bitmap& source, IntVec2 corner) {
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) At(corner.x + x, corner.y + y) = source.At(x, y);
    }
}

void Bitmap::FlipRows() {
    const auto row = [this](int y) { return pixels.data() + IndexOf(0, y); };
    // Stops at the half, or the rows would be swapped back. With five rows, 0 trades with 4 and 1
    // with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
}
