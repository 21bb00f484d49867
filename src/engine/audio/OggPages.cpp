/*
 * Cuts an Ogg file into pages that are views of its bytes, so those bytes must outlive them.
 * SplitOggPages takes pages off the front with FirstPage until nothing is left.
 */
#include "engine/audio/OggPages.h"

#include "engine/base/DataError.h"

namespace {

constexpr std::size_t FlagsOffset = 5, PositionOffset = 6, StreamOffset = 14, SegmentCountOffset = 26;
constexpr std::size_t SegmentsOffset = 27;
constexpr int EndOfStreamFlag = 4;

OggPage FirstPage(std::string_view rest) {
    if (rest.size() < SegmentsOffset || !rest.starts_with("OggS")) throw DataError("it is not a whole Ogg file");
    const std::size_t segmentCount = static_cast<unsigned char>(rest[SegmentCountOffset]);
    const std::size_t headerSize = SegmentsOffset + segmentCount;
    std::size_t bodySize = 0;
    // The body is as long as its segment sizes together: 255, 255 and 40 make 550. Unsigned,
    // because a size above 127 could otherwise count as negative.
    for (unsigned char size : rest.substr(SegmentsOffset, segmentCount)) bodySize += size;
    if (rest.size() < headerSize + bodySize) throw DataError("it is cut short");
    return {rest.substr(0, headerSize + bodySize), rest.substr(headerSize, bodySize),
            ReadLittleEndian<std::uint32_t>(rest.substr(StreamOffset)),
            ReadLittleEndian<std::int64_t>(rest.substr(PositionOffset))};
}

}  // namespace

std::vector<OggPage> SplitOggPages(std::string_view file) {
    std::vector<OggPage> pages;
    do {
        // A page is at least 27 bytes, so the loop ends. An empty file still reaches FirstPage
        // once and throws there.
        file.remove_prefix(pages.emplace_back(FirstPage(file)).whole.size());
    } while (!file.empty());
    // A file cut exactly between two pages passes the size checks, and only the missing flag gives
    // it away.
    if (!(pages.back().whole[FlagsOffset] & EndOfStreamFlag)) throw DataError("it is cut short");
    return pages;
}
