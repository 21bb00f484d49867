/*
 * Turns text into phrases of timed notes. The text is cut at bar lines and then at white space
 * into steps, and one walk over the steps makes the notes for tunes and accompaniments alike; the
 * two differ in the reader that maps a step's word to keys. Times are counted in bars, so tempo
 * plays no part. Swing works on a finished phrase and needs its stepsPerBar to find the steps
 * again.
 */
#include "bake/sound/music/Score.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace Bake {
namespace {

using Bar = std::vector<std::string>;
using Chord = std::vector<int>;  ///< Root, third, fifth and perhaps seventh, in semitones above C.
using KeyReader = std::function<std::vector<int>(const std::string& word, double start)>;

constexpr int Octave = 12;
constexpr float OffbeatStrength = 0.88f;

// An empty piece between two separators is kept, but none follows a final separator: "c5++g5"
// gives three pieces, "c5+" just one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Blank stretches between bar lines are dropped, so "| c4 |" is one bar. The result has at least
// one bar and no bar without words, which Perform needs when it reads bars[0] and divides by its
// size.
std::vector<Bar> ReadBars(const std::string& text) {
    std::vector<Bar> bars;
    for (const std::string& piece : Split(text, '|')) {
        std::istringstream words(piece);
        Bar bar{std::istream_iterator<std::string>(words), {}};
        if (!bar.empty()) bars.push_back(std::move(bar));
    }
    if (bars.empty()) throw std::invalid_argument("there is nothing to play");
    return bars;
}

/// Takes a letter and its sharp or flat off the front of `name`.
std::optional<int> TakePitchClass(std::string_view& name) {
    // The index in this string is the semitone above C, with blanks where the black keys lie: 'g'
    // is found at 7.
    const std::size_t letter = name.empty() ? name.npos : std::string_view("c d ef g a b").find(std::tolower(name[0]));
    if (letter == name.npos) return std::nullopt;
    name.remove_prefix(1);
    // Gives 1, -1 or 0, and its size is also how many characters to drop. The result may leave the
    // octave: "cb" is -1, so "cb4" comes out as 59, just below middle C.
    const int accidental = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(std::abs(accidental));
    return int(letter) + accidental;
}

Chord ParseChord(const std::string& name) {
    static const std::map<std::string_view, Chord> kinds{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"6", {0, 4, 7, 9}},  {"dim", {0, 3, 6}}};
    // What is left after the root names the kind: "bbm7" has root 10 and kind "m7", giving 10, 13,
    // 17 and 20. Tones are not wrapped into one octave.
    std::string_view kind = name;
    const std::optional<int> root = TakePitchClass(kind);
    if (!root || !kinds.contains(kind)) throw std::invalid_argument(fmt::format("'{}' is not a chord", name));
    Chord chord = kinds.at(kind);
    for (int& tone : chord) tone += *root;
    return chord;
}

// Moves a tone by whole octaves to within six semitones of `centre`; a tie goes up. For 7 round
// 60, 53 / 12 + 0.5 is 4.92, so four octaves are added and the key is 55.
int Nearest(int pitchClass, int centre) {
    return pitchClass + Octave * int(std::floor((centre - pitchClass) / double(Octave) + 0.5));
}

std::vector<int> ChordKeys(const std::string& word, Chord chord, int centre) {
    const int shift = Nearest(chord[0], centre) - chord[0];
    // Each tone of a whole chord finds its own nearest octave, so changing chords stay in one
    // register: F round 60 gives 65, 57 and 60. Numbered tones keep their distance from the root
    // instead, so "5" there is 72.
    if (word == "x") {
        for (int& tone : chord) tone = Nearest(tone, centre);
        return chord;
    }
    const std::map<std::string, int> tones{{"1", chord[0]},           {"3", chord[1]},
                                           {"5", chord[2]},           {"8", chord[0] + Octave},
                                           {"10", chord[1] + Octave}, {"12", chord[2] + Octave}};
    if (!tones.contains(word)) throw std::invalid_argument(fmt::format("'{}' is not x, 1, 3, 5, 8, 10 or 12", word));
    return {tones.at(word) + shift};
}

// Perform indexes every bar with the first one's step count, so a shorter bar would be read past
// its end. Bars of chords do not come through here and may differ in length.
void RequireEvenBars(const std::vector<Bar>& bars) {
    for (std::size_t i = 1; i < bars.size(); ++i) {
        if (bars[i].size() == bars[0].size()) continue;
        throw std::invalid_argument(
            fmt::format("bar {} has {} steps, but the first has {}", i + 1, bars[i].size(), bars[0].size()));
    }
}

Phrase Perform(const std::vector<Bar>& bars, int barCount, const KeyReader& readKeys) {
    RequireEvenBars(bars);
    Phrase phrase{.bars = barCount, .stepsPerBar = int(bars[0].size())};
    const double stepLength = 1.0 / phrase.stepsPerBar;
    // Index of the first note begun by the latest word other than "-". A hold lengthens all notes
    // from there on, across bar lines too. After a rest it equals the number of notes, so a hold
    // then lengthens nothing.
    std::size_t firstHeld = 0;
    for (int step = 0; step < barCount * phrase.stepsPerBar; ++step) {
        // The bars repeat when there are fewer than barCount: a two-bar pattern under five bars of
        // chords plays 1, 2, 1, 2, 1.
        const std::string& word = bars[step / phrase.stepsPerBar % bars.size()][step % phrase.stepsPerBar];
        if (word == "-") {
            for (Note& note : std::span(phrase.notes).subspan(firstHeld)) note.length += stepLength;
            continue;
        }
        firstHeld = phrase.notes.size();
        if (word == ".") continue;
        const double start = double(step) / phrase.stepsPerBar;
        const float strength = step % 2 == 0 ? 1 : OffbeatStrength;
        for (int key : readKeys(word, start)) phrase.notes.push_back({start, stepLength, key, strength});
    }
    return phrase;
}

}  // namespace

std::optional<int> ParseKey(std::string_view name) {
    const std::optional<int> pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // "bb3" is 10 + 12 * 4 = 58. Exactly one digit from 0 to 8 must follow the letter and its
    // accidental.
    return *pitchClass + Octave * (name[0] - '0' + 1);
}

float KeyToHz(float key) { return 440 * std::exp2((key - 69) / Octave); }

Phrase ParseNotes(const std::string& text) {
    const std::vector<Bar> bars = ReadBars(text);
    return Perform(bars, bars.size(), [](const std::string& word, double) {
        std::vector<int> keys;
        for (const std::string& name : Split(word, '+')) {
            const std::optional<int> key = ParseKey(name);
            if (!key) throw std::invalid_argument(fmt::format("'{}' is not a note", name));
            keys.push_back(*key);
        }
        return keys;
    });
}

Phrase Accompany(const std::string& chords, const std::string& pattern, int centre) {
    const std::vector<Bar> harmony = ReadBars(chords);
    return Perform(ReadBars(pattern), harmony.size(), [&](const std::string& word, double start) {
        const Bar& bar = harmony[std::size_t(start)];
        // Shares the bar equally among its chords: with "F G7" and four steps, the third step
        // gives 0.5 * 2 = 1, so G7. The small addition makes up for rounding: with three chords,
        // (4/3 - 1) * 3 falls just short of 1 and would pick the chord before.
        const std::size_t slot = (start - std::floor(start)) * bar.size() + 1e-6;
        return ChordKeys(word, ParseChord(bar[slot]), centre);
    });
}

void Swing(Phrase& phrase, float amount) {
    const auto swung = [&](double time) {
        // Rounding recovers the step number even when summed lengths are slightly off. Calling
        // Swing twice delays the odd steps twice.
        return time + std::llround(time * phrase.stepsPerBar) % 2 * amount / phrase.stepsPerBar;
    };
    for (Note& note : phrase.notes) {
        // Both ends move, so notes that met still meet. With 8 steps and a third, a note from 0 to
        // 1/8 now ends at 1/6, where the next one starts. The end must be worked out before start
        // is overwritten.
        const double end = swung(note.start + note.length);
        note.start = swung(note.start);
        note.length = end - note.start;
    }
}

}  // namespace Bake
