/*
 * Encodes channels with libvorbis and packs coded tracks into an Ogg file. EncodeVorbis feeds a
 * VorbisEncoder block by block and gathers its packets. WriteOgg gives each track its own
 * Paginator, which uses libogg to cut packets into pages, then sorts the pages of all tracks by
 * time and joins them.
 */
#include "bake/sound/OggWriter.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace Bake {
namespace {

constexpr float VorbisQuality = 0.4f;
// The encoder gets the sound in pieces of this size, which bounds the buffer it has to provide.
constexpr std::size_t BlockFrames = 4096;

// Every track's first page comes before any other, and all headers before any data.
constexpr double FirstPageTime = -2;
constexpr double HeaderTime = -1;

struct Page {
    std::string bytes;
    double seconds;
};

// The bytes are copied because libvorbis reuses their memory for later packets. Vorbis counts
// positions in frames, so a position of half SampleRate is 0.5 seconds.
OggPacket Copy(const ogg_packet& packet) {
    return {{packet.packet, packet.packet + packet.bytes}, packet.granulepos, double(packet.granulepos) / SampleRate};
}

// Owns the encoder's state for one stream. The block points to the state and the state to the
// info, so it must not be copied, and the destructor clears them in reverse order. Headers comes
// first, then Write with samples, and last Write with a `count` of 0.
class VorbisEncoder {
public:
    explicit VorbisEncoder(int channelCount) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channelCount, SampleRate, VorbisQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder cannot be set up");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    ~VorbisEncoder() {
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    std::vector<OggPacket> Headers() {
        vorbis_comment noComments{};
        ogg_packet identity, comments, codebooks;
        vorbis_analysis_headerout(&state, &noComments, &identity, &comments, &codebooks);
        return {Copy(identity), Copy(comments), Copy(codebooks)};
    }

    /// A `count` of 0 ends the stream.
    void Write(const Channels& channels, std::size_t first, std::size_t count, std::vector<OggPacket>& packets) {
        float** buffers = vorbis_analysis_buffer(&state, count);
        for (const Samples& channel : channels) std::copy_n(channel.begin() + first, count, *buffers++);
        vorbis_analysis_wrote(&state, count);
        // The encoder holds samples back until it has a whole block, so one call may give no
        // packets or several.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            // No packet is asked for here, since packets come out of the bitrate manager below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet);) packets.push_back(Copy(packet));
        }
    }

private:
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
};

// Adds one track's pages to a list shared by all tracks. `serial` must be unique within the file,
// as it tells players which track a page belongs to.
class Paginator {
public:
    Paginator(int serial, std::vector<Page>& pages) : pages(pages) { ogg_stream_init(&stream, serial); }
    Paginator(const Paginator&) = delete;
    ~Paginator() { ogg_stream_clear(&stream); }

    void Add(const OggTrack& track) {
        for (const OggPacket& header : track.headers) {
            Put(header, false);
            // Flushing ends the page after each header. Vorbis in Ogg needs its first header alone
            // on a page and its data to start on a fresh one.
            Take(ogg_stream_flush, &header == &track.headers.front() ? FirstPageTime : HeaderTime);
        }
        for (const OggPacket& packet : track.packets) {
            // The mark on the last packet also makes ogg_stream_pageout give up a page that is not
            // yet full.
            Put(packet, &packet == &track.packets.back());
            Take(ogg_stream_pageout, packet.seconds);
        }
    }

private:
    void Put(OggPacket source, bool isLast) {
        ogg_packet packet{.packet = reinterpret_cast<unsigned char*>(source.bytes.data()),
                          .bytes = long(source.bytes.size()),
                          .e_o_s = isLast,
                          .granulepos = source.position};
        ogg_stream_packetin(&stream, &packet);
    }

    void Take(int (*nextPage)(ogg_stream_state*, ogg_page*), double seconds) {
        for (ogg_page page; nextPage(&stream, &page);) {
            // A page only points into the stream's own memory, which later calls overwrite.
            std::string bytes(page.header, page.header + page.header_len);
            pages.push_back({bytes.append(page.body, page.body + page.body_len), seconds});
        }
    }

    ogg_stream_state stream;
    std::vector<Page>& pages;
};

}  // namespace

OggTrack EncodeVorbis(const Channels& channels) {
    VorbisEncoder encoder(channels.size());
    OggTrack track{encoder.Headers()};
    // There must be at least one channel, and all must be as long as the first.
    const std::size_t frames = channels.front().size();
    for (std::size_t first = 0; first < frames; first += BlockFrames) {
        encoder.Write(channels, first, std::min(BlockFrames, frames - first), track.packets);
    }
    encoder.Write(channels, frames, 0, track.packets);
    return track;
}

std::string WriteOgg(const std::vector<OggTrack>& tracks) {
    std::vector<Page> pages;
    int serial = 0;
    for (const OggTrack& track : tracks) Paginator(++serial, pages).Add(track);
    // Stable, because a track's later headers share one time, as do pages completed by the same
    // packet, and both must keep their order.
    std::ranges::stable_sort(pages, {}, &Page::seconds);
    std::string file;
    for (const Page& page : pages) file += page.bytes;
    return file;
}

}  // namespace Bake
