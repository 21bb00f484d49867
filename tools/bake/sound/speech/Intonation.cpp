#include "bake/sound/speech/Intonation.h"

#include <algorithm>
#include <complex>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/math/Scalar.h"

namespace Bake {
namespace {

constexpr double Period = SampleRate / double(MonotoneHz);  ///< In frames.
constexpr float GlideSeconds = 0.025f;                      ///< No voice changes pitch at once.
constexpr float HummedBreathGain = 0.15f;  ///< flite hums through an h between vowels, which would smear a giggle.
constexpr float VibratoHz = 5.5f;
constexpr float VibratoSemitones = 0.18f;

/// A phone with its place in the monotone, its place in the result, and its pitch.
struct Passage {
    Phone from;
    Phone to;
    std::vector<float> semitones;
};

void RequireSyllables(const std::vector<Phone>& phones, std::size_t count) {
    const std::size_t vowels = std::ranges::count_if(phones, &Phone::IsVowel);
    if (vowels == count && count > 0) return;
    std::string heard;
    for (const Phone& phone : phones) heard += ' ' + phone.name;
    throw std::invalid_argument(fmt::format("the melody has {} syllables, the words {}:{}", count, vowels, heard));
}

/// Consonants lead from the vowel before them to the one after.
std::vector<Passage> Plan(const std::vector<Phone>& phones, const std::vector<Syllable>& melody) {
    std::vector<Passage> passages;
    auto next = melody.begin();
    float pitch = next->semitones.front();
    double time = 0;
    for (const Phone& phone : phones) {
        Syllable syllable{{pitch, next == melody.end() ? pitch : next->semitones.front()}};
        if (phone.IsVowel()) syllable = *next++;
        const double start = std::exchange(time, time + (phone.end - phone.start) * syllable.hold);
        passages.push_back({phone, {phone.name, start, time}, syllable.semitones});
        pitch = syllable.semitones.back();
    }
    return passages;
}

/// 1 in the middle, 0 at `reach` to either side.
double Bell(double offset, double reach) { return (1 + std::cos(Pi * offset / reach)) / 2; }

/// Whether the signal repeats itself round `frame`, as a hum does and a hiss does not.
bool IsVoiced(const Samples& samples, double frame) {
    double likeness = 0, power = 0;
    for (double at = frame - Period * 1.5; at < frame + Period / 2; ++at) {
        const float now = Between(samples, at), later = Between(samples, at + Period);
        likeness += now * later;
        power += (now * now + later * later) / 2;
    }
    return likeness > power * 0.4;
}

/// The frame of the throat's pulse nearest to `frame`: where in each period the signal is liveliest.
double NearestPulse(const Samples& samples, double frame) {
    constexpr double Reach = 3 * Period;
    std::complex<double> beat;
    for (double offset = -Reach; offset < Reach; ++offset) {
        const double slope = Between(samples, frame + offset + 1) - Between(samples, frame + offset);
        beat += std::polar(slope * slope * Bell(offset, Reach), 2 * Pi * offset / Period);
    }
    return frame + std::arg(beat) / (2 * Pi) * Period;
}

/// Adds a bell-shaped slice of `source`, reaching `reach` frames of the target each way.
void AddGrain(Samples& target, double at, const Samples& source, double from, double reach, float speed, float gain) {
    for (std::size_t i = std::max(0.0, std::ceil(at - reach)); i < at + reach && i < target.size(); ++i) {
        const double offset = i - at;
        target[i] += gain * Between(source, from + offset * speed) * Bell(offset, reach);
    }
}

}  // namespace

std::vector<Syllable> ParseMelody(const std::string& text) {
    std::vector<Syllable> melody;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        Syllable& syllable = melody.emplace_back();
        std::istringstream parts('>' + word);
        for (char mark; parts >> mark;) {
            float number = 0;
            const bool valid = parts >> number && (mark == '>' || (mark == '*' && number > 0));
            if (!valid) throw std::invalid_argument(fmt::format("'{}' is not a syllable such as 2>7*3", word));
            (mark == '>' ? syllable.semitones.emplace_back() : syllable.hold) = number;
        }
    }
    return melody;
}

Utterance Intone(const Utterance& monotone, const std::vector<Syllable>& melody, float hz, float size) {
    RequireSyllables(monotone.phones, melody.size());
    const std::vector<Passage> passages = Plan(monotone.phones, melody);
    Utterance result{Samples(ToFrames(passages.back().to.end))};
    float pitch = melody.front().semitones.front();
    double frame = 0;
    for (const auto& [from, to, semitones] : passages) {
        result.phones.push_back(to);
        while (frame < to.end * SampleRate) {
            const float time = frame / SampleRate;
            const float progress = InverseLerp(to.start, to.end, time);
            const double source = Lerp(from.start, from.end, progress) * SampleRate;
            const double spacing =
                SampleRate / (hz * ToRatio(pitch + VibratoSemitones * std::sin(2 * Pi * VibratoHz * time)));
            if (from.IsVowel() || IsVoiced(monotone.samples, source)) {
                const double pulse = NearestPulse(monotone.samples, source);
                const float gain = std::sqrt(spacing * size / Period) * (from.name == "hh" ? HummedBreathGain : 1);
                AddGrain(result.samples, frame, monotone.samples, pulse, Period / size, size, gain);
            } else {
                AddGrain(result.samples, frame, monotone.samples, source, spacing, 1, 1);
            }
            pitch = Lerp(pitch, Along(semitones, progress), spacing / (GlideSeconds * SampleRate));
            frame += spacing;
        }
    }
    return result;
}

}  // namespace Bake
