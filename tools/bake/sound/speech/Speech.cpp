#include "bake/sound/speech/Speech.h"

#include <cstdint>
#include <cstring>
#include <sstream>

#include <fmt/format.h>

#include "bake/frame/Files.h"
#include "bake/frame/Program.h"
#include "bake/sound/signal/Filter.h"
#include "bake/sound/signal/Loudness.h"
#include "bake/sound/speech/Intonation.h"

namespace Bake {
namespace {

constexpr float Liveliness = 0.28f;  ///< The spread of a speaking voice's pitch, against its mean.
constexpr double LeadSeconds = 0.03;
constexpr double TrailSeconds = 0.08;
/// A synthetic voice's loudest syllable can peak 20 dB over the line, where a speaker's would stand some 12 dB over it,
/// and the ceiling would leave that line 4 to 8 dB quieter than the others.
constexpr float CrestDecibels = 12;

/// Both synthesisers write 16-bit mono behind the plain 44-byte header.
Samples ReadWave(const std::string& file, float speed) {
    constexpr std::size_t RateOffset = 24, HeaderSize = 44;
    if (file.size() <= HeaderSize) throw std::runtime_error("the synthesiser said nothing");
    std::uint32_t rate = 0;
    std::memcpy(&rate, &file[RateOffset], sizeof rate);
    std::vector<std::int16_t> values((file.size() - HeaderSize) / 2);
    std::memcpy(values.data(), &file[HeaderSize], values.size() * 2);
    Samples samples(values.begin(), values.end());
    Amplify(samples, 1.0f / INT16_MAX);
    return Resample(samples, double(rate) * speed / SampleRate);
}

/// flite lists "name:end" for each phone.
std::vector<Phone> ReadPhones(const std::string& listing, float speed) {
    std::vector<Phone> phones;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const double start = phones.empty() ? 0 : phones.back().end;
        phones.push_back({word.substr(0, colon), start, std::stod(word.substr(colon + 1)) / speed});
    }
    return phones;
}

/// The answer to a tap must come at once, so the pauses at both ends are cut short.
void TrimPauses(Utterance& speech) {
    if (speech.phones.size() < 3) throw std::invalid_argument("there is nothing to say");
    const double cut = std::max(0.0, speech.phones.front().end - LeadSeconds);
    speech.phones.back().end = speech.phones.back().start + TrailSeconds;
    speech.samples.resize(ToFrames(speech.phones.back().end));
    speech.samples.erase(speech.samples.begin(), speech.samples.begin() + ToFrames(cut));
    for (Phone& phone : speech.phones) phone = {phone.name, std::max(0.0, phone.start - cut), phone.end - cut};
}

/// Spoken lower and slower by `speed`, then played that much faster, which leaves only the throat smaller.
Utterance Flite(const std::string& words, const Voice& voice, float hz, float spread, float speed) {
    const ScratchFolder folder;
    const bool isPhones = words.size() > 2 && words.starts_with('/') && words.ends_with('/');
    const std::string listing = RunProgram(
        {"flite", "-voice", voice.speaker, "--setf", fmt::format("int_f0_target_mean={}", hz / speed), "--setf",
         fmt::format("int_f0_target_stddev={}", hz * spread / speed), "--setf",
         fmt::format("duration_stretch={}", speed / voice.pace), "-psdur", isPhones ? "-p" : "-t",
         isPhones ? fmt::format("pau {} pau", words.substr(1, words.size() - 2)) : words, "-o", folder / "line.wav"});
    Utterance speech{ReadWave(ReadFile(folder / "line.wav"), speed), ReadPhones(listing, speed)};
    TrimPauses(speech);
    return speech;
}

Utterance Espeak(const std::string& words, const Voice& voice) {
    constexpr float WordsPerMinute = 160;
    const ScratchFolder folder;
    RunProgram({"espeak-ng", "-v", voice.speaker, "-s", fmt::format("{:.0f}", WordsPerMinute * voice.pace / voice.size),
                "-a", "70", "-w", folder / "line.wav", "--", words});
    return {ReadWave(ReadFile(folder / "line.wav"), voice.size)};
}

Utterance Synthesise(const std::string& words, const std::string& melody, const Voice& voice) {
    const bool isEnglish = voice.speaker == "slt" || voice.speaker == "awb";
    if (melody.empty()) return isEnglish ? Flite(words, voice, voice.hz, Liveliness, voice.size) : Espeak(words, voice);
    if (!isEnglish) throw std::invalid_argument("only the speakers slt and awb can follow a melody");
    return Intone(Flite(words, voice, MonotoneHz, 0, 1), ParseMelody(melody), voice.hz, voice.size);
}

}  // namespace

Utterance Speak(const std::string& words, const std::string& melody, const Voice& voice) {
    constexpr float RumbleHz = 110, PresenceHz = 3000, PresenceDecibels = 7, BoomDecibels = -7, FizzHz = 8000;
    Utterance speech = Synthesise(words, melody, voice);
    HighPass(speech.samples, RumbleHz);
    Emphasise(speech.samples, voice.hz, BoomDecibels);  // A tablet cannot play the fundamental; the words lie above it.
    Emphasise(speech.samples, PresenceHz, PresenceDecibels);
    LowPass(speech.samples, FizzHz);
    FadeEnds(speech.samples, LeadSeconds / 2, TrailSeconds / 2);
    EvenPeaks(speech.samples, CrestDecibels);
    return speech;
}

}  // namespace Bake
