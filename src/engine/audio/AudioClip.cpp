/*
 * Reads from an Ogg file only what timing and playback need, and keeps its bytes compressed. The
 * channels and rate come from the first page, the length from the last.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentFiles.h"
#include "engine/audio/OggPages.h"
#include "engine/base/DataError.h"

AssetRef<AudioClip> AudioClip::Load(const std::string& name) {
    return MakeAsset<AudioClip>(ContentFiles::Get().Read("sound/" + name + ".ogg"));
}

AudioClip::AudioClip(std::string oggBytes) : bytes(std::move(oggBytes)) {
    constexpr std::size_t ChannelsOffset = 11, RateOffset = 12;
    const std::vector<OggPage> pages = SplitOggPages(bytes);
    const std::string_view header = pages.front().body;
    if (!header.starts_with(VorbisSignature) || header.size() < RateOffset + 4) throw DataError("it is not Vorbis");
    channelCount = static_cast<unsigned char>(header[ChannelsOffset]);
    sampleRate = ReadLittleEndian<int>(header.substr(RateOffset));
    // The last page's position is the total: 96000 frames at a rate of 48000 last 2 seconds.
    frameCount = pages.back().position;
    if (channelCount != 1 && channelCount != 2) throw DataError("it is neither mono nor stereo");
    // Length divides by the rate, and PlayingSound wraps loops by the length, so neither may be
    // zero.
    if (sampleRate <= 0 || frameCount <= 0) throw DataError("it holds no sound");
}
