/*
 * Plays the first Theora stream of an Ogg file held in memory. The constructor splits the file
 * into packets, of which the first three are headers and the rest frames. Frames build on earlier
 * ones, so the decoder only moves forward: `Frame` feeds it packets up to the one wanted and
 * starts over to go back. `Picture` then converts the decoder's current planes to pixels.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <theora/theoradec.h>

#include "engine/base/DataError.h"

namespace {

using Packet = std::vector<unsigned char>;

bool StartsTheora(const ogg_page& page) {
    // The length is tested first, so that `memcmp` stays inside a short page.
    return ogg_page_bos(&page) && page.body_len >= 7 && std::memcmp(page.body, "\x80theora", 7) == 0;
}

/// Those of the file's first Theora stream.
std::vector<Packet> ReadPackets(const std::string& bytes) {
    // No packets make `ReadHeaders` fail, and so the constructor throws.
    if (bytes.empty()) return {};
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::memcpy(ogg_sync_buffer(&pages, std::ssize(bytes)), bytes.data(), bytes.size());
    ogg_sync_wrote(&pages, std::ssize(bytes));

    std::vector<Packet> packets;
    std::optional<ogg_stream_state> video;
    ogg_page page;
    // The whole file is already in the buffer, so 0 means its end. A negative result means that
    // bytes were skipped to find the next page, and the loop goes on.
    for (int found = 0; (found = ogg_sync_pageout(&pages, &page)) != 0;) {
        if (found > 0 && !video && StartsTheora(page)) ogg_stream_init(&video.emplace(), ogg_page_serialno(&page));
        // `ogg_stream_pagein` refuses pages with another serial number, which is how sound and
        // other streams drop out.
        if (found < 0 || !video || ogg_stream_pagein(&*video, &page) != 0) continue;
        ogg_packet packet;
        // The packet points into memory that libogg reuses, so its bytes are copied.
        while (ogg_stream_packetout(&*video, &packet) > 0)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    if (video) ogg_stream_clear(&*video);
    ogg_sync_clear(&pages);
    return packets;
}

/// BT.601, in 8-bit fixed point. Each colour sample of a 4:2:0 picture serves two pixels side by side, and every
/// pixel of every frame passes through here, so products and clamping come from tables.
class ColorTables {
public:
    ColorTables() {
        for (int i = 0; i < 256; ++i) {
            // Stretches 16..235 to 0..255, with 128 added to round: 235 gives 298 * 219 + 128 =
            // 65390, and 65390 >> 8 is 255.
            light[i] = 298 * (i - 16) + 128;
            red[i] = 409 * (i - 128);
            greenFromBlue[i] = -100 * (i - 128);
            greenFromRed[i] = -208 * (i - 128);
            blue[i] = 516 * (i - 128);
        }
        // Entry `i` holds the result for the sum `i - Below`, so the table covers -384 to 639.
        for (int i = 0; i < std::ssize(clamped); ++i)
            clamped[i] = static_cast<std::uint8_t>(std::clamp(i - Below, 0, 255));
    }

    /// From column `first` on.
    void ConvertRow(const unsigned char* luma, const unsigned char* u, const unsigned char* v, int first, int width,
                    Pixel* out) const {
        // Every index is a byte, or a sum that the tables were made to cover: unchecked, they cost half as much.
        const int *lights = light.data(), *reds = red.data(), *blues = blue.data();
        const int *greensFromBlue = greenFromBlue.data(), *greensFromRed = greenFromRed.data();
        // Points at the entry for 0, so that negative sums can index it directly.
        const std::uint8_t* clamp = clamped.data() + Below;
        // `x` counts from the edge of the plane, not of the picture, so an odd `first` still pairs
        // with the right colour sample: column 5 uses 2, columns 6 and 7 use 3.
        for (int x = first; x < first + width; ++x) {
            const int lit = lights[luma[x]], blueness = u[x / 2], redness = v[x / 2];
            *out++ = {clamp[(lit + reds[redness]) >> 8],
                      clamp[(lit + greensFromBlue[blueness] + greensFromRed[redness]) >> 8],
                      clamp[(lit + blues[blueness]) >> 8], 255};
        }
    }

private:
    /// The sums, shifted, run from -277 to 534.
    static constexpr int Below = 384;

    std::array<int, 256> light, red, greenFromBlue, greenFromRed, blue;
    std::array<std::uint8_t, 1024> clamped;
};

}  // namespace

struct VideoDecoder::Stream {
    static constexpr int HeaderCount = 3;

    Stream() {
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Also runs when the constructor of `VideoDecoder` throws. `decoder` and `setup` may then
    // still be null, which libtheora accepts.
    ~Stream() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // The result points into `packets` rather than owning a copy. libtheora wants the first header
    // marked as the beginning of the stream; a `granulepos` of -1 means unknown.
    ogg_packet PacketAt(int index) {
        return {.packet = packets[index].data(),
                .bytes = std::ssize(packets[index]),
                .b_o_s = index == 0,
                .granulepos = -1};
    }

    bool ReadHeaders() {
        // At least one frame must follow the headers, so `FrameCount` is 1 or more and `Frame` has
        // a valid range to clamp to.
        if (std::ssize(packets) <= HeaderCount) return false;
        for (int i = 0; i < HeaderCount; ++i) {
            ogg_packet header = PacketAt(i);
            if (th_decode_headerin(&info, &comment, &setup, &header) <= 0) return false;
        }
        // The size is tested before `Rewind` allocates a decoder for it.
        const bool fits = std::max(info.frame_width, info.frame_height) <= Bitmap::MaxSide;
        return fits && info.pixel_fmt == TH_PF_420 && info.pic_width > 0 && info.pic_height > 0 && Rewind();
    }

    // Needs the headers read. `setup` is kept for the life of the stream because every new decoder
    // is made from it.
    bool Rewind() {
        th_decode_free(decoder);
        decoder = th_decode_alloc(&info, setup);
        decodedCount = 0;
        return decoder != nullptr;
    }

    Bitmap Picture() const {
        th_ycbcr_buffer planes;
        // The planes stay the decoder's own and hold only until the next packet, so they are
        // converted at once.
        th_decode_ycbcr_out(decoder, planes);
        const int width = int(info.pic_width), height = int(info.pic_height);
        Bitmap picture({width, height});
        Pixel* out = picture.Pixels().data();
        static const ColorTables tables;
        // Goes from the last row to the first: with `pic_y` 2 and height 4, rows 5, 4, 3, 2.
        for (int y = int(info.pic_y) + height - 1; y >= int(info.pic_y); --y) {
            const auto row = [&](int plane, int at) {
                return planes[plane].data + std::ptrdiff_t{at} * planes[plane].stride;
            };
            // In 4:2:0 a row of colour serves two rows of pixels, hence `y / 2`.
            tables.ConvertRow(row(0, y), row(1, y / 2), row(2, y / 2), int(info.pic_x), width, out);
            out += width;
        }
        return picture;
    }

    std::vector<Packet> packets;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    int decodedCount = 0;
};

VideoDecoder::VideoDecoder(const std::string& oggBytes) : stream(std::make_unique<Stream>()) {
    stream->packets = ReadPackets(oggBytes);
    if (!stream->ReadHeaders()) throw DataError("not a Theora video that can be played");
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::FrameCount() const { return static_cast<int>(stream->packets.size()) - Stream::HeaderCount; }

float VideoDecoder::FramesPerSecond() const {
    return float(stream->info.fps_numerator) / float(stream->info.fps_denominator);
}

Bitmap VideoDecoder::Frame(int index) {
    index = Clamp(index, 0, FrameCount() - 1);
    // `decodedCount` is one past the current frame. At 5, frame 4 needs no decoding, frame 6 takes
    // two packets, and frame 2 starts over and takes three.
    if (index + 1 < stream->decodedCount) stream->Rewind();
    while (stream->decodedCount <= index) {
        // The count goes up whatever the decoder makes of the packet, so the loop ends.
        const ogg_packet packet = stream->PacketAt(Stream::HeaderCount + stream->decodedCount++);
        th_decode_packetin(stream->decoder, &packet, nullptr);
    }
    return stream->Picture();
}
