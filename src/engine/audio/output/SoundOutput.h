#pragma once

/// Where sound goes. The game behaves the same with each.
enum class SoundOutput {
    None,      ///< Nothing is decoded.
    Device,    ///< The system's speakers, or silence if it has none.
    Recording  ///< Mixed in step with the frame clock, for `Audio::RecordedWave`.
};
