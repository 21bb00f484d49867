#pragma once

#include "bake/sound/speech/Utterance.h"

namespace Bake {

struct Voice {
    std::string speaker = "slt";  ///< English: flite's "slt" or "awb". Otherwise an espeak-ng voice, such as "de+f3".
    float hz = 230;               ///< The usual pitch of an English voice.
    float size = 1;               ///< Above 1 sounds smaller and younger.
    float pace = 0.9f;            ///< Below 1 is slower.
};

/// Speaks `words`, or in English the phones of "/w iy/". Without a `melody` the synthesiser chooses the intonation.
Utterance Speak(const std::string& words, const std::string& melody, const Voice& voice);

}  // namespace Bake
