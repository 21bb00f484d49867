/*
 * Encodes PNG pictures as a Theora stream in Ogg pages, gathered in memory as a string.
 * WriteTheora takes the size from the first picture and builds an Encoder, which writes the
 * stream's headers at once; then it decodes and adds the pictures one by one. Headers and pictures
 * alike leave the encoder as packets, which Write wraps in pages and appends to the result.
 */
#include "bake/video/TheoraWriter.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <stb/stb_image.h>
#include <theora/theoraenc.h>

namespace Bake {
namespace {

/// A picture as brightness, and two tints at half the size (BT.601).
struct Planes {
    explicit Planes(const std::string& png) {
        const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
        const std::shared_ptr<stbi_uc> rgb(stbi_load_from_memory(bytes, int(png.size()), &width, &height, nullptr, 3),
                                           stbi_image_free);
        if (!rgb || width % 16 != 0 || height % 16 != 0)
            throw std::runtime_error("a video's sides must be multiples of 16");
        for (int i = 0; i < width * height; ++i) {
            const stbi_uc* pixel = rgb.get() + 3 * std::ptrdiff_t{i};
            const int r = pixel[0], g = pixel[1], b = pixel[2];
            // The added 128 rounds to the nearest before the shift divides by 256. White gives 16
            // + (56228 >> 8) = 235, and black gives 16.
            luma.push_back(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8));
            // The tints come from the top left pixel of each 2 by 2 block, without averaging, so
            // 16 by 16 pixels give 256 brightnesses but 64 of each tint. An even width lets `i %
            // 2` stand for the column.
            if (i % 2 != 0 || i / width % 2 != 0) continue;
            blue.push_back(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8));
            red.push_back(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8));
        }
    }

    int width = 0;
    int height = 0;
    std::vector<unsigned char> luma, blue, red;
};

class Encoder {
public:
    Encoder(int width, int height, int framesPerSecond) {
        constexpr int Quality = 56;  // Of 63.
        th_info_init(&info);
        info.frame_width = info.pic_width = width;
        info.frame_height = info.pic_height = height;
        info.fps_numerator = framesPerSecond;
        info.fps_denominator = 1;
        // This format must agree with the planes in Add, whose tints have half the width and half
        // the height.
        info.pixel_fmt = TH_PF_420;
        info.quality = Quality;
        context.reset(th_encode_alloc(&info), th_encode_free);
        ogg_stream_init(&stream, 1);
        WriteHeaders();
    }
    // A copy would share the stream's buffers, and both destructors would then clear them.
    Encoder(const Encoder&) = delete;
    ~Encoder() { ogg_stream_clear(&stream); }

    void Add(Planes picture, bool isLast) {
        const int width = picture.width, height = picture.height;
        th_ycbcr_buffer planes = {{width, height, width, picture.luma.data()},
                                  {width / 2, height / 2, width / 2, picture.blue.data()},
                                  {width / 2, height / 2, width / 2, picture.red.data()}};
        if (th_encode_ycbcr_in(context.get(), planes) != 0)
            throw std::runtime_error("a video's pictures differ in size");
        // One picture can yield more than one packet, so they are drained until none is left.
        // `isLast` lets the encoder mark the final packet as the end of the stream.
        ogg_packet packet;
        while (th_encode_packetout(context.get(), isLast, &packet) > 0) Write(packet);
    }

    std::string bytes;

private:
    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        ogg_packet packet;
        while (th_encode_flushheader(context.get(), &comment, &packet) > 0) Write(packet);
    }

    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        // Flushing forces out a page even when it is not full, so no packet is left waiting in the
        // stream when `bytes` is returned.
        while (ogg_stream_flush(&stream, &page) != 0) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    th_info info;
    std::shared_ptr<th_enc_ctx> context;
    ogg_stream_state stream;
};

}  // namespace

// There must be at least one picture, since the first is read unconditionally.
std::string WriteTheora(std::span<const std::string> pictures, int framesPerSecond) {
    const Planes first(pictures.front());
    Encoder encoder(first.width, first.height, framesPerSecond);
    // The last picture is known by its address, so an equal picture earlier on does not end the
    // stream.
    for (const std::string& picture : pictures) encoder.Add(Planes(picture), &picture == &pictures.back());
    return encoder.bytes;
}

}  // namespace Bake
