/*
 * Plays real clips through the audio engine, mostly without sound output, and checks when they
 * end, where they loop and how loud they are. Use() restarts the engine with another output; with
 * the recording one, PeakOver() measures the wave written while time is stepped. The last two
 * tests do not play anything but go through the shipped sound groups, decoding the voice clips to
 * compare their loudness.
 */
#include <cstdlib>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "bake/sound/signal/Loudness.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundGroup.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto Whistle = "cgv_sfx_brassick_whistle";
constexpr auto Running = "cgv_sfx_brassick_running_loop";

/// As the bake measures it, in LUFS.
float LoudnessOf(const std::string& clip) {
    const std::string bytes = ContentFiles::Get().Read("sound/" + clip + ".ogg");
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    // Gives the number of samples per channel, or a negative number on failure. The clamps below
    // then leave one empty channel, as channels keeps its initial 0.
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    Bake::Channels samples(std::max(channels, 1), Bake::Samples(std::max(frames, 0)));
    // The decoded samples are interleaved. In stereo, i = 5 goes to channel 5 % 2 = 1 at position
    // 5 / 2 = 2.
    for (int i = 0; i < frames * channels; ++i) samples[i % channels][i / channels] = decoded[i] / float(INT16_MAX);
    // The decoder allocates the buffer with malloc and leaves it to the caller to free.
    std::free(decoded);
    return Bake::Loudness(samples);
}

class AudioTest : public EngineTest {
protected:
    void Use(SoundOutput output) {
        settings.sound = output;
        // The restart makes the engine take up the new setting. Sounds and references from before
        // do not carry over, so call this first.
        Restart();
    }

    /// The loudest sample, from 0 to 1, while that much time is played.
    float PeakOver(float seconds) {
        // The recording keeps growing, so just the bytes added during the steps are examined. They
        // are 16-bit samples, two bytes each. The recording output has to be in use, as the
        // maximum needs at least one sample.
        const std::size_t before = Audio::Get().RecordedWave().size();
        StepSeconds(seconds);
        const std::string wave = Audio::Get().RecordedWave().substr(before);
        std::vector<std::int16_t> samples(wave.size() / 2);
        std::memcpy(samples.data(), wave.data(), 2 * samples.size());
        return float(std::ranges::max(samples)) / INT16_MAX;
    }
};

TEST_F(AudioTest, ASoundEndsOnTheSameFrameWithOrWithoutOutput) {
    std::vector<std::int64_t> endFrames;
    // The end of a sound has to follow game time and not the device, or games would run
    // differently without sound.
    for (const SoundOutput output : {SoundOutput::None, SoundOutput::Recording}) {
        Use(output);
        const Ref<PlayingSound> sound = Audio::Get().Play(Whistle);
        const float length = sound->Clip()->Length();
        sound->finished.AddListener(Unowned([&] { endFrames.push_back(Time::FrameCount()); }));
        EXPECT_TRUE(StepUntil([] { return !Audio::Get().IsPlaying(Whistle); }));
        EXPECT_NEAR(Time::Now(), length, 0.15);
        Step();
        // The reference turns empty a frame after the sound has finished.
        EXPECT_FALSE(sound);
    }
    // Comparing both entries with the first also checks that the listener ran exactly once per
    // output.
    EXPECT_THAT(endFrames, ElementsAre(endFrames.at(0), endFrames.at(0)));
}

TEST_F(AudioTest, AnEmptyNameIsSilentAndAnUnknownOrDamagedSoundIsAnError) {
    // An empty name is a valid way to ask for no sound: the single failure taken below is about
    // kazoo.
    EXPECT_FALSE(Audio::Get().Play(""));
    EXPECT_FALSE(Audio::Get().Play("kazoo"));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("kazoo")));

    // The text begins with the mark of an Ogg file, so the damage shows up when the content is
    // read.
    AddFile(fmt::format("sound/{}.ogg", Whistle), "OggS, but no more than that");
    EXPECT_FALSE(Audio::Get().Play(Whistle));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr(Whistle)));
}

TEST_F(AudioTest, ALoopPlaysOnceAtEachPlaceAndEndsWithIt) {
    Transform &near = SceneObject::Create("Near").GetTransform(), &far = SceneObject::Create("Far").GetTransform();
    const Ref<PlayingSound> loop = Audio::Get().PlayAt(Running, near);
    // A second request for the same sound at the same place returns the loop already playing,
    // while another place gets its own.
    EXPECT_EQ(Audio::Get().PlayAt(Running, near), loop);
    Audio::Get().PlayAt(Running, far);
    // Twice the clip's length has passed, so a sound that did not loop would have ended.
    StepSeconds(2 * loop->Clip()->Length());

    Audio::Get().StopAt(Running, near);
    Step();
    EXPECT_FALSE(Audio::Get().IsPlayingAt(Running, near));
    EXPECT_TRUE(Audio::Get().IsPlayingAt(Running, far));
    // Destroying the place ends its loop without a call to StopAt.
    Destroy(far.GetObject());
    StepSeconds(1);
    EXPECT_FALSE(Audio::Get().IsPlaying(Running));
}

TEST_F(AudioTest, TheMixerTurnsABusDownInDecibels) {
    Use(SoundOutput::Recording);
    const std::string bus = Audio::Get().Play(Whistle)->GetPlayback().bus;
    const float full = PeakOver(4);
    // 20 decibels less means an amplitude of 10^(-20 / 20) = 0.1 times the former one, which is
    // the ratio expected below.
    ASSERT_TRUE(Audio::Get().Mixer().SetParameter(bus, Audio::Get().Mixer().GetParameter(bus).value() - 20));
    Audio::Get().Play(Whistle);
    // Shows that the first play was audible, so that the ratio is not one of near silence.
    EXPECT_GT(full, 0.05f);
    EXPECT_NEAR(PeakOver(4) / full, 0.1, 0.02);
}

TEST_F(AudioTest, PlaylistsStayInStepWhileSilent) {
    LoadScene(R"(
- {name: Heard, components: {PlaylistController: {tracks: [cgv_music_menu]}}}
- {name: Silent, components: {PlaylistController: {tracks: [cgv_music_menu], volume: 0}}}
)");
    const auto heard = Find<PlaylistController>("Heard"), silent = Find<PlaylistController>("Silent");
    StepSeconds(2);
    // The fade takes one second, so after half of it the volume is 0.5. The position is 2 + 0.5 =
    // 2.5 s for both, as a playlist at volume 0 keeps running.
    silent->FadeToVolume(1, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(silent->Volume(), 0.5, 0.03);
    EXPECT_NEAR(heard->Seconds(), 2.5, 0.05);
    EXPECT_EQ(silent->Seconds(), heard->Seconds());
}

// A spoken line levelled only as far as its peaks allow can come out far quieter than the others. The passengers
// stand a little under the engines, so that a cartful cheering at once leaves the engine heard.
TEST_F(AudioTest, TheVoiceLinesOfEachKindAreWithinThreeDecibelsOfOneAnother) {
    std::map<bool, std::map<float, std::string>> byKind;  // Passengers or not, then the lines by loudness.
    for (const std::string& name : ContentFiles::Get().List("sound/groups", ".json")) {
        const auto group = nlohmann::json::parse(ContentFiles::Get().Read("sound/groups/" + name + ".json"));
        if (group.value("bus", "") != "VO") continue;
        for (const auto& clip : group["clips"]) {
            // The inner map sorts by loudness, so its first and last entries are the quietest and
            // the loudest line. Clips of equal loudness share an entry, which does not change the
            // spread.
            byKind[name.starts_with("cgv_common_vo_npc_")][LoudnessOf(clip.get<std::string>())] = clip;
        }
    }
    // Both kinds have to turn up, and in good number, so that a renamed prefix or bus cannot leave
    // the comparison without lines.
    ASSERT_EQ(byKind.size(), 2u);
    for (const auto& [isPassenger, lines] : byKind) {
        EXPECT_GT(lines.size(), 50u);
        EXPECT_LE(lines.rbegin()->first - lines.begin()->first, 3)
            << lines.begin()->second << " at " << lines.begin()->first << " LUFS, " << lines.rbegin()->second << " at "
            << lines.rbegin()->first;
    }
}

TEST_F(AudioTest, EveryShippedGroupLoads) {
    const auto names = ContentFiles::Get().List("sound/groups", ".json");
    // Guards against passing without having loaded a single group.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) LoadAsset<SoundGroup>(name);
}

}  // namespace
