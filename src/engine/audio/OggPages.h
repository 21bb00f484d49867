#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// How the first page of a sound's stream begins.
inline constexpr std::string_view VorbisSignature = "\x01vorbis";

/// One page of an Ogg file. It points into the file's bytes.
struct OggPage {
    std::string_view whole;
    std::string_view body;
    std::uint32_t stream = 0;
    std::int64_t position = 0;  ///< For sound, the frames up to its end.
};

/// At least one page. Throws `DataError` for a file that is cut short or is not Ogg.
std::vector<OggPage> SplitOggPages(std::string_view file);

template <class Integer>
Integer ReadLittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = sizeof(Integer); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(i));
    return static_cast<Integer>(value);
}
