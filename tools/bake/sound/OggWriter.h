#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/sound/signal/Samples.h"

namespace Bake {

struct OggPacket {
    std::string bytes;
    long long position = 0;  ///< The codec's own count at the packet's end.
    double seconds = 0;      ///< The same as a time.
};

/// One coded stream, sound or picture.
struct OggTrack {
    std::vector<OggPacket> headers;
    std::vector<OggPacket> packets;
};

OggTrack EncodeVorbis(const Channels& channels);

/// An Ogg file with the tracks' pages interleaved by time. The same tracks always give the same bytes.
std::string WriteOgg(const std::vector<OggTrack>& tracks);

}  // namespace Bake
