/*
 * Plays a phrase on a sampled instrument through the fluidsynth program, which must be installed
 * along with the sound font. PlayInstrument has Messages turn the notes into timed MIDI events,
 * MidiFile pack them into a file, and Render run the synthesiser on it in a scratch folder. The
 * stereo result is summed to mono and faded out.
 */
#include "bake/sound/music/Sampler.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "bake/frame/Files.h"
#include "bake/frame/Program.h"
#include "engine/math/Random.h"

namespace Bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Not a program number: it makes Messages use the percussion channel.
constexpr int Drums = -1;
// MidiFile writes half of this into a field of 15 bits, so it must be even and below 65536.
constexpr int TicksPerSecond = 2000;
constexpr double RingSeconds = 2;    ///< Left for the last note to die away.
constexpr double Detachment = 0.94;  ///< Notes lift just before the next, as a player's fingers do.
constexpr float Velocity = 82;
constexpr float Unevenness = 5;

/// General MIDI programs.
const std::map<std::string, int> Instruments{
    {"accordion", 21}, {"banjo", 105},   {"bass", 32},        {"bassoon", 70},     {"bells", 14},
    {"celesta", 8},    {"cello", 42},    {"choir", 53},       {"clarinet", 71},    {"drums", Drums},
    {"fiddle", 110},   {"flute", 73},    {"glockenspiel", 9}, {"guitar", 24},      {"harmonica", 22},
    {"harp", 46},      {"horn", 60},     {"kalimba", 108},    {"marimba", 12},     {"musicbox", 10},
    {"oboe", 68},      {"ocarina", 79},  {"pad", 89},         {"panflute", 75},    {"piano", 0},
    {"pizzicato", 45}, {"recorder", 74}, {"steeldrum", 114},  {"steelguitar", 25}, {"strings", 49},
    {"trombone", 57},  {"trumpet", 56},  {"tuba", 58},        {"vibraphone", 11},  {"whistling", 78},
    {"xylophone", 13}};

// Ticks count from the start of the phrase; MidiFile turns them into the gaps that the format
// stores.
struct Message {
    long tick;
    std::string bytes;
};

// Each value is cut to its low eight bits, so callers can pass shifted numbers without masking
// them.
std::string Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// MIDI's variable-length number: seven bits to a byte, highest first, with the top bit set on all
// but the last. 300 becomes 0x82 0x2C. The value must not be negative, or the shifting would never
// reach 0.
std::string VariableLength(long value) {
    std::string bytes = Bytes({int(value & 0x7F)});
    while (value >>= 7) bytes.insert(0, Bytes({int(value & 0x7F) | 0x80}));
    return bytes;
}

std::vector<Message> Messages(int program, const Phrase& phrase, double secondsPerBar) {
    constexpr int NoteOff = 0x80, NoteOn = 0x90, ProgramChange = 0xC0, DrumChannel = 9;
    // Channels count from 0 here, so 9 is the one that General MIDI calls channel 10 and keeps for
    // percussion.
    const int channel = program == Drums ? DrumChannel : 0;
    const auto tick = [&](double bars) { return std::lround(bars * secondsPerBar * TicksPerSecond); };
    // Seeded by the instrument, so the same phrase on it always gets the same unevenness.
    RandomSource random(program);
    std::vector<Message> messages{{0, Bytes({ProgramChange | channel, std::max(program, 0)})}};
    for (const Note& note : phrase.notes) {
        const int key = std::clamp(note.key, 0, 127);
        // A note of strength 1 gets a velocity between 77 and 87.
        const int velocity = Velocity * note.strength + random.Range(-Unevenness, Unevenness);
        messages.push_back({tick(note.start), Bytes({NoteOn | channel, key, velocity})});
        messages.push_back({tick(note.start + note.length * Detachment), Bytes({NoteOff | channel, key, 0})});
    }
    // `tick` takes bars, hence the division. With 4 bars of 2 seconds, the track ends at (4 + 1) *
    // 2 * 2000 = 20000 ticks.
    messages.push_back({tick(phrase.bars + RingSeconds / secondsPerBar), Bytes({0xFF, 0x2F, 0})});  // End of track.
    // Stable, so that at equal ticks the program change stays ahead of the first note and the end
    // of the track stays last.
    std::ranges::stable_sort(messages, {}, &Message::tick);
    return messages;
}

std::string MidiFile(const std::vector<Message>& messages) {
    std::string track;
    long now = 0;
    for (const Message& message : messages) {
        track += VariableLength(message.tick - std::exchange(now, message.tick)) + message.bytes;
    }
    constexpr int TicksPerBeat = TicksPerSecond / 2;  // A file without a tempo plays two beats a second.
    const int size = track.size();
    // The header says: six bytes long, format 0, one track, 1000 ticks to a beat. Numbers have
    // their high byte first.
    return "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, TicksPerBeat >> 8, TicksPerBeat}) + "MTrk" +
           Bytes({size >> 24, size >> 16, size >> 8, size}) + track;
}

/// Left and right in turn. The font is loaded by a command, without a reset: given as an argument, it would have its
/// large piano decoded first, which takes over a second.
Samples Render(const std::string& midi) {
    const ScratchFolder folder;
    WriteFile(folder / "phrase.mid", midi);
    WriteFile(folder / "load", fmt::format("load {} 0\n", SoundFont));
    // Reverb and chorus are off, as a recipe adds its own room. The output is bare floats without
    // a header, so it can be copied straight into samples.
    RunProgram({"fluidsynth", "-niq", "-R0", "-C0", "-g1", fmt::format("-r{}", SampleRate), "-Traw", "-Ofloat",
                "-osynth.default-soundfont=", "-osynth.dynamic-sample-loading=1", "-osynth.lock-memory=0",
                "-oplayer.reset-synth=0", "-f", folder / "load", "-F", folder / "phrase.raw", folder / "phrase.mid"});
    const std::string raw = ReadFile(folder / "phrase.raw");
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

Samples PlayInstrument(const std::string& instrument, const Phrase& phrase, double secondsPerBar) {
    // Thrown as std::invalid_argument because RenderLayer catches that and reports it at the
    // layer.
    if (!Instruments.contains(instrument)) throw std::invalid_argument(fmt::format("no instrument '{}'", instrument));
    const Samples stereo = Render(MidiFile(Messages(Instruments.at(instrument), phrase, secondsPerBar)));
    Samples mono(stereo.size() / 2);
    // A plain sum will do, since RenderLayer sets the loudness afterwards.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    // The fade-out takes half of the time left for ringing, so it keeps clear of the bars.
    FadeEnds(mono, 0, RingSeconds / 2);
    return mono;
}

}  // namespace Bake
