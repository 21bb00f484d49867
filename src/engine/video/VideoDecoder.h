#pragma once

#include <memory>
#include <string>

#include "engine/render/resources/Bitmap.h"

/// Reads the Theora pictures of an Ogg file, one after another.
class VideoDecoder {
public:
    /// Throws `DataError` unless the bytes hold at least one picture, in 4:2:0.
    explicit VideoDecoder(const std::string& oggBytes);
    ~VideoDecoder();

    int FrameCount() const;
    float FramesPerSecond() const;

    /// Going backwards decodes again from the start. A damaged frame repeats the one before it.
    Bitmap Frame(int index);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};
