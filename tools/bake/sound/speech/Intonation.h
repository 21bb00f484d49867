#pragma once

#include "bake/sound/speech/Utterance.h"

namespace Bake {

/// The pitch of the monotone that `Intone` starts from. A whole number of flite's samples makes one period of it.
inline constexpr float MonotoneHz = 160;

/// How one syllable is spoken.
struct Syllable {
    std::vector<float> semitones;  ///< Its glide, from the voice's own pitch.
    float hold = 1;                ///< How many times longer than usual its vowel lasts.
};

/// "0 2>7>4*3": a word for each syllable; ">" glides and "*" holds. Throws std::invalid_argument.
std::vector<Syllable> ParseMelody(const std::string& text);

/// Gives monotone speech a melody round `hz`, by laying its pulses closer together or further apart.
/// `size` above 1 plays each pulse faster, as a smaller throat would. Throws unless each vowel has a syllable.
Utterance Intone(const Utterance& monotone, const std::vector<Syllable>& melody, float hz, float size);

}  // namespace Bake
