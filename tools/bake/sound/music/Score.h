#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text notation for tunes and accompaniments: see docs/sound.md. Mistakes throw std::invalid_argument.
namespace Bake {

struct Note {
    double start = 0;   ///< In bars.
    double length = 0;  ///< In bars.
    int key = 60;       ///< 60 is middle C.
    float strength = 1;

    bool operator==(const Note&) const = default;
};

struct Phrase {
    std::vector<Note> notes;
    int bars = 0;
    int stepsPerBar = 0;
};

/// "c4" is 60; also "f#5" and "bb3".
std::optional<int> ParseKey(std::string_view name);
float KeyToHz(float key);

/// "c5 - e5 . | c5+g5 - - -": each word is a step; "-" holds, "." rests, "+" sounds together.
Phrase ParseNotes(const std::string& text);

/// Plays `pattern` ("1 . x 5": chord tones, x for the whole chord) under `chords` ("C | F G7"), round key `centre`.
Phrase Accompany(const std::string& chords, const std::string& pattern, int centre);

/// Delays every second step by `amount` of a step; a third is a full shuffle.
void Swing(Phrase& phrase, float amount);

}  // namespace Bake
