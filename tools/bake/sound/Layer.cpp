/*
 * Renders one layer of a sound recipe into mono samples. RenderLayer checks the keys, then
 * LayerReader picks one of three sources: speech for `say`, a score for `notes` or `pattern`, and
 * otherwise a gesture struck once or several times. The result is filtered, brought to a common
 * loudness plus its gain, and only then moved to its place in time. Some keys fall back to the
 * sound that owns the layer.
 */
#include "bake/sound/Layer.h"

#include "bake/sound/music/Sampler.h"
#include "bake/sound/signal/Filter.h"
#include "bake/sound/signal/Loudness.h"
#include "bake/sound/signal/Synthesis.h"
#include "bake/sound/speech/Speech.h"

namespace Bake {
namespace {

/// Every layer is brought to this loudness first, so that its `gain` is its true place in the mix.
constexpr float CommonLoudness = -20;
// A gesture with a `decay` but no `seconds` lasts this many decays: 0.5 gives 3 seconds.
constexpr float DecaysToSilence = 6;

// The check covers the fallback too, so a fallback of 0 makes the number compulsory.
float Positive(const Yaml& node, float fallback) {
    const float value = node.Or(fallback);
    if (value <= 0) node.Fail("expected a number above 0");
    return value;
}

/// One value serves as a list of one.
std::vector<Yaml> Points(const Yaml& node) {
    if (node.IsList() && node.Items().empty()) node.Fail("expected at least one point");
    return node.IsList() ? node.Items() : std::vector{node};
}

int ReadKey(const Yaml& node) {
    const std::optional<int> key = ParseKey(node.As<std::string>());
    if (!key) node.Fail("expected a note such as c4");
    return *key;
}

Wobble ReadWobble(const Yaml& node) {
    const Vec2 values = node.Or(Vec2());
    return {values.x, values.y};
}

// Keeps references to both nodes, so they must outlive it. All chance comes from the one `random`,
// so changing the order of the draws changes what a given seed sounds like.
class LayerReader {
public:
    // The two transpositions add up: -5 on the layer and 12 on the sound make 7 semitones.
    LayerReader(const Yaml& layer, const Yaml& sound, std::uint64_t seed)
        : layer(layer), sound(sound), random(seed), transpose(layer["transpose"].Or(0) + sound["transpose"].Or(0)) {}

    Layer Render() {
        Layer result = layer["say"] ? Spoken() : (layer["notes"] || layer["pattern"]) ? Played() : Layer{Repeated()};
        if (layer["lowPass"]) LowPass(result.samples, layer["lowPass"].As<float>());
        if (layer["highPass"]) HighPass(result.samples, layer["highPass"].As<float>());
        // Measured after the filters, which change the loudness, and before the delay, so that
        // leading silence has no part in it.
        const float loudness = Loudness({result.samples});
        if (loudness <= Silence) layer.Fail("this layer makes no sound");
        // A layer measured at -30 with a gain of 6 is amplified by -20 + 6 + 30 = 16 decibels.
        Amplify(result.samples, ToGain(CommonLoudness + layer["gain"].Or(0.f) - loudness));
        Delay(result, layer["at"].Or(0.0));
        result.pan = Clamp(layer["pan"].Or(0.f), -1, 1);
        return result;
    }

private:
    // The layer's value replaces the sound's as a whole. A layer whose `voice` gives only `hz`
    // does not get the sound's `speaker`.
    Yaml Inherited(std::string_view key) const { return layer[key] ? layer[key] : sound[key]; }

    // Phones move with the samples, or the lip-sync would run ahead of the speech. `scoreSeconds`
    // stays as it is.
    static void Delay(Layer& result, double seconds) {
        result.samples.insert(result.samples.begin(), ToFrames(seconds), 0);
        for (Phone& phone : result.phones) phone = {phone.name, phone.start + seconds, phone.end + seconds};
    }

    Layer Spoken() const {
        const Yaml given = Inherited("voice");
        given.AllowOnly({"speaker", "hz", "size", "pace"});
        const Voice usual;
        // Transposition acts on the voice's pitch alone: 12 semitones double its hertz and leave
        // size and pace as they were.
        const Voice voice{given["speaker"].Or(usual.speaker), Positive(given["hz"], usual.hz) * ToRatio(transpose),
                          Positive(given["size"], usual.size), Positive(given["pace"], usual.pace)};
        Utterance speech = Speak(layer["say"].As<std::string>(), layer["melody"].Or(""), voice);
        return {.samples = std::move(speech.samples), .phones = std::move(speech.phones)};
    }

    Phrase ReadPhrase() const {
        const bool hasDrums = layer["instrument"].Or("") == "drums";
        Phrase phrase = layer["notes"] ? ParseNotes(layer["notes"].As<std::string>())
                                       : Accompany(Inherited("chords").As<std::string>(),
                                                   layer["pattern"].As<std::string>(), ReadKey(layer["round"]));
        // A drum's key says which drum is struck, not how high it sounds, so transposing would
        // swap the drums.
        for (Note& note : phrase.notes) note.key += hasDrums ? 0 : transpose;
        Swing(phrase, Inherited("swing").Or(0.f));
        return phrase;
    }

    Layer Played() {
        const Phrase phrase = ReadPhrase();
        // The length of a bar in seconds. A `step` of 0.125 with 16 steps to the bar makes 2;
        // without `step`, the usual 4 beats at a tempo of 100 make 2.4.
        const double bar = layer["step"] ? Positive(layer["step"], 0) * phrase.stepsPerBar
                                         : Positive(sound["beats"], 4) * 60.0 / Positive(sound["tempo"], 100);
        const Samples once = layer["instrument"] ? PlayInstrument(layer["instrument"].As<std::string>(), phrase, bar)
                                                 : Synthesised(phrase, bar);
        Layer result;
        // `bar` counts from 1, so with bars of 2 seconds a `bar` of 3 starts at 4 seconds. The sum
        // then serves as the start of the next turn and ends as the length of the score, the
        // skipped bars included.
        result.scoreSeconds = (layer["bar"].Or(1) - 1) * bar;
        for (int turn = 0; turn < layer["repeat"].Or(1); ++turn) {
            // The phrase is rendered once and mixed in again for every turn. What rings on past
            // its bars overlaps the next turn instead of pushing it back.
            MixInto(result.samples, once, ToFrames(result.scoreSeconds));
            result.scoreSeconds += phrase.bars * bar;
        }
        return result;
    }

    Samples Synthesised(const Phrase& phrase, double bar) {
        Samples samples;
        for (const Note& note : phrase.notes) {
            // The note's length is only the usual one: `seconds` or `decay` in the layer overrides
            // it. Pitch comes from the note, not from `hz`.
            Gesture gesture = ReadGesture(note.length * bar);
            gesture.hz = {KeyToHz(note.key)};
            MixInto(samples, Strike(gesture), ToFrames(note.start * bar), note.strength);
        }
        return samples;
    }

    // Turns count from 0, so `rise`, `every` and `swell` leave the first as it is: a `rise` of 2
    // puts the third turn 4 semitones up. `vary` and `scatter` are drawn anew for each turn, and
    // `scatter` only ever delays.
    Samples Repeated() {
        Samples samples;
        const float vary = layer["vary"].Or(0.f);
        for (int turn = 0; turn < layer["repeat"].Or(1); ++turn) {
            Gesture gesture = ReadGesture(Gesture().seconds);
            gesture.hz = ReadPitches(transpose + turn * layer["rise"].Or(0.f) + random.Range(-vary, vary));
            const double start = turn * layer["every"].Or(0.0) + random.Range(0.0f, layer["scatter"].Or(0.f));
            MixInto(samples, Strike(gesture), ToFrames(start), ToGain(turn * layer["swell"].Or(0.f)));
        }
        return samples;
    }

    // Points may mix hertz and note names, as in [220, c4], and both are shifted by `semitones`.
    std::vector<float> ReadPitches(float semitones) const {
        std::vector<float> pitches;
        for (const Yaml& point : Points(layer["hz"])) {
            pitches.push_back((point.IsNumber() ? Positive(point, 0) : KeyToHz(ReadKey(point))) * ToRatio(semitones));
        }
        return pitches;
    }

    Gesture ReadGesture(float usualSeconds) const {
        Gesture gesture{.decay = layer["decay"].Or(0.f),
                        .vibrato = ReadWobble(layer["vibrato"]),
                        .tremolo = ReadWobble(layer["tremolo"])};
        gesture.seconds = layer["seconds"].Or(gesture.decay > 0 ? gesture.decay * DecaysToSilence : usualSeconds);
        gesture.attack = layer["attack"].Or(gesture.attack);
        gesture.release = layer["release"].Or(gesture.release);
        // Wrapped in a list again so that a single number also reads as an envelope, of one point.
        if (layer["envelope"]) gesture.envelope = Yaml::List(Points(layer["envelope"])).As<std::vector<float>>();
        return gesture;
    }

    Samples Strike(const Gesture& gesture) {
        Samples samples = layer["noise"] ? Noise(gesture, Positive(layer["noise"], 0), random)
                                         : Tone(layer["wave"].As<std::string>(), gesture);
        const std::string vowels = layer["vowels"].Or("");
        if (!vowels.empty()) Vocalise(samples, vowels, Positive(layer["size"], 1));
        return samples;
    }

    const Yaml& layer;
    const Yaml& sound;
    RandomSource random;
    int transpose;  ///< Semitones.
};

}  // namespace

Layer RenderLayer(const Yaml& layer, const Yaml& sound, std::uint64_t seed) {
    layer.AllowOnly({"instrument", "wave",   "noise",  "say",     "melody",   "voice",    "notes",
                     "pattern",    "chords", "round",  "step",    "swing",    "bar",      "hz",
                     "seconds",    "decay",  "attack", "release", "envelope", "vibrato",  "tremolo",
                     "vowels",     "size",   "repeat", "every",   "scatter",  "rise",     "vary",
                     "swell",      "at",     "gain",   "pan",     "lowPass",  "highPass", "transpose"});
    // Code further down, such as PlayInstrument, knows nothing of the recipe file and throws a
    // bare message. Here it is tied to the layer that caused it.
    try {
        return LayerReader(layer, sound, seed).Render();
    } catch (const std::invalid_argument& mistake) {
        layer.Fail(mistake.what());
    }
}

}  // namespace Bake
