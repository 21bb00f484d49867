/*
 * Checks which mixer buses fall silent as the player moves between journey and activity, and which
 * sounds and tracks the audio components start. The first tests change the audio service and read
 * the result from the mixer. The later ones stage components, call them as an animation or a
 * button might, and ask the audio engine what is playing and where. The mixer is not there at
 * first, so tests that read it step a few times before.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/PlaylistController.h"
#include "services/audio/AnimationSounds.h"
#include "services/audio/AudioPlayer.h"
#include "services/audio/IAudioService.h"
#include "support/ServicesTest.h"

namespace {

using namespace testing;
using Cindergrove::AudioService::Environment;

class AudioServiceTest : public ServicesTest {
protected:
    // A bus counts as silent when its parameter is anything but 0. The names keep the order of
    // this list, and the ElementsAre checks rely on that.
    static std::vector<std::string> SilentBuses() {
        std::vector<std::string> buses{"Music", "SFX", "VO", "TrainSFX", "ActivityMusic", "ActivitySFX"};
        std::erase_if(buses, [](const std::string& bus) { return Audio::Get().Mixer().GetParameter(bus) == 0; });
        return buses;
    }
};

TEST_F(AudioServiceTest, AnActivitySilencesTheJourneyAndNeverSwitchesTheMusicBackOn) {
    IAudioService& audio = Service<IAudioService>();
    Step(3);
    EXPECT_THAT(SilentBuses(), IsEmpty());
    audio.TransitionEnvironmentTo(Environment::Activity);
    EXPECT_THAT(SilentBuses(), ElementsAre("Music", "SFX", "TrainSFX"));
    audio.TransitionEnvironmentTo(Environment::Journey);
    EXPECT_THAT(SilentBuses(), IsEmpty());

    // With music switched off, coming back to the journey restores SFX and TrainSFX but leaves
    // both music buses silent.
    audio.SetMusic(false);
    audio.TransitionEnvironmentTo(Environment::Activity);
    audio.TransitionEnvironmentTo(Environment::Journey);
    EXPECT_THAT(SilentBuses(), ElementsAre("Music", "ActivityMusic"));
}

TEST_F(AudioServiceTest, AppliesAChoiceMadeBeforeTheMixerArrived) {
    // Called before any step, so the service has to remember the choice and apply it later.
    Service<IAudioService>().SetMusic(false);
    Step(3);
    EXPECT_THAT(SilentBuses(), ElementsAre("Music", "ActivityMusic"));
}

TEST_F(AudioServiceTest, APlayerFallsBackOnItsOwnSoundAndPlace) {
    Stage("[{name: Bell, components: {AudioPlayer: {oneshotSFX: cgv_ui_open}}}, {name: Far}]");
    const auto player = Find<AudioPlayer>("Bell");
    // The global Ref is meant; testing has a Ref of its own, and the using directive would make
    // the bare name ambiguous.
    const ::Ref<Transform> far = Find("Far").GetTransform();
    player->PlayAudio3D();
    player->PlayAudio3D(far);
    EXPECT_TRUE(Audio::Get().IsPlayingAt("cgv_ui_open", player->GetTransform()));
    // Without an argument, this stops only the sound at the player's own place. The one at Far
    // goes on.
    player->StopAudio3D();
    EXPECT_FALSE(player->IsPlaying3D());
    EXPECT_TRUE(player->IsPlaying3D(far));
}

TEST_F(AudioServiceTest, ASeasonReplacesSoundsOnlyWhenItHasCome) {
    AddData("met", "{type: DebugRequirement, requirementsMet: true}");
    AddData("unmet", "{type: DebugRequirement}");
    // The unmet case runs first, so no sound from the met case can still be playing when its
    // absence is checked.
    for (const bool isMet : {false, true}) {
        // Doubled braces come out of fmt as single ones, and {0} is the requirement's name in both
        // places. The season's sounds list met beside it, so one fulfilled requirement out of two
        // must not be enough.
        Stage(fmt::format(R"(
- name: Sounds
  components:
    PlayAnimationSounds: {{soundEffectNames: [cgv_ui_open]}}
    SeasonPlayAnimationSounds: {{requirements: [met, {0}], soundEffectNames: [cgv_ui_close]}}
    MusicAmbienceComponent: {{startEventNamesList: [playCountrysideMusicLoop]}}
    SeasonMusicAmbienceController: {{requiredSeason: {0}, startEventNamesList: [playMenuMusicLoop]}}
)",
                          isMet ? "met" : "unmet"));
        Find<PlayAnimationSounds>("Sounds")->PlaySpecialSound0();
        EXPECT_EQ(Audio::Get().IsPlaying("cgv_ui_close"), isMet);
        EXPECT_EQ(Find<PlaylistController>("Music")->CurrentTrack(), isMet ? "cgv_music_menu" : "cgv_music_meadow_day");
    }
}

TEST_F(AudioServiceTest, AClipMayAskForASoundThatTheListLacks) {
    Stage("[{name: Sounds, components: {PlayAnimation3DSounds: {soundEffectNames: [cgv_ui_open]}}}]");
    const auto sounds = Find<PlayAnimation3DSounds>("Sounds");
    // Index 1 lies past the end of a list with one name. The call must return quietly and play
    // nothing, not even the first sound.
    sounds->PlaySpecialSound<1>();
    EXPECT_FALSE(Audio::Get().IsPlaying("cgv_ui_open"));
    sounds->PlaySpecialSound<0>();
    EXPECT_TRUE(Audio::Get().IsPlayingAt("cgv_ui_open", sounds->GetTransform()));
}

}  // namespace
