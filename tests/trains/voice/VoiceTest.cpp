/*
 * Checks what the engine says, how its mouth follows and which ambience plays. The first test
 * feeds text straight to the lip-sync parser; the others start a journey and send requests through
 * the scene's utterance controller. Results are read from the engine's speaking state, its face
 * picture and the names of the sounds being played.
 */
#include "core/context/GameContext.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/JourneyTest.h"
#include "trains/voice/JourneySoundController.h"
#include "trains/voice/TrainCharacterUtterancesController.h"

namespace {

TEST(LipSyncTest, KeepsOnlyWellFormedLinesInTheirOrder) {
    // The cues stay in the order of the text, 0.5 before 0.3, and are not sorted by time.
    const std::vector<LipSyncCue> expected{{0.5f, "B"}, {0.3f, "C"}};
    // A line needs exactly a finite number and one word, with any mix of spaces and tabs between.
    // A blank at either end, a carriage return, a missing or extra word, or a time such as `soon`
    // or `inf` drops the line.
    EXPECT_EQ(ParseLipSync("0.5 \t B\n\n1\n1 A B\n 1 A\n1 A \n1 A\r\nsoon A\ninf A\n0.3 C"), expected);
}

class VoiceTest : public JourneyTest {
protected:
    void SetUp() override {
        LoadJourney();
        StartJourney();
    }

    static JourneyCharacterUtteranceController& Hub() {
        return *Scene::FindComponent<JourneyCharacterUtteranceController>();
    }
    static bool IsSpeaking() { return Engine().UtterancesController()->IsPlayingUtterance(); }
    // The clip name includes the engine's own name, so this holds only while the journey runs with
    // brassick.
    static bool Says(const std::string& line) { return Audio::Get().IsPlaying("cgv_vo_brassick_" + line); }
};

TEST_F(VoiceTest, SaysOneLineAtATimeUnlessInterrupted) {
    Hub().RequestUtterance(UtteranceRequest::Empty);
    EXPECT_FALSE(IsSpeaking());
    Hub().RequestUtterance(UtteranceRequest::HiFriend);
    // A plain request made during a line is dropped, while the guaranteed one below cuts the line
    // off.
    Hub().RequestUtterance(UtteranceRequest::Wow);
    EXPECT_TRUE(Says("hi_friend"));
    EXPECT_FALSE(Says("wow"));
    Hub().RequestUtteranceGuaranteed(UtteranceRequest::Relief);
    EXPECT_FALSE(Says("hi_friend"));
    EXPECT_TRUE(Says("relief"));
}

TEST_F(VoiceTest, MovesItsMouthAndThenClosesIt) {
    const auto picture = [] { return Engine().GetComponent<Renderer>()->Values().picture; };
    Hub().RequestUtterance(UtteranceRequest::ThatsSoCool);
    std::set<const Texture*> shapes;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The picture may be empty, so it is tested before its address is taken. The set keeps
            // each texture once, which makes its size the number of different mouth shapes.
            if (picture()) shapes.insert(&*picture());
            return !IsSpeaking();
        },
        3));
    EXPECT_GE(shapes.size(), 3);
    // The mouth is given a moment after the sound ends to return to the neutral face.
    StepSeconds(0.3f);
    EXPECT_EQ(picture(), RequireAsset<Texture>("faces/engines/brassick/Neutral"));
}

TEST_F(VoiceTest, IsQuietWhenParentsSaySo) {
    GameContext::SetPlayUtterances(false);
    Hub().RequestUtterance(UtteranceRequest::Wow);
    // The setting has to silence guaranteed requests as well as plain ones.
    Hub().RequestUtteranceGuaranteed(UtteranceRequest::Wow);
    EXPECT_FALSE(IsSpeaking());
}

TEST_F(VoiceTest, CanSpeakAgainAfterBeingHiddenInMidSentence) {
    Hub().RequestUtterance(UtteranceRequest::Wow);
    Engine().GetObject().SetActive(false);
    Engine().GetObject().SetActive(true);
    // A speaking state left over from before the hiding would make the engine turn down later
    // plain requests.
    EXPECT_FALSE(IsSpeaking());
}

TEST_F(VoiceTest, ANewAmbienceReplacesTheOld) {
    const std::string country = "cgv_sfx_j1_countryside_ambience_loop", desert = "cgv_sfx_j1_desert_ambience_loop";
    EXPECT_TRUE(Audio::Get().IsPlaying(country));
    Scene::FindComponent<JourneySoundController>()->StartNewAmbience(desert);
    // The wait gives the old loop time to end; the new one must by then be playing at the engine.
    StepSeconds(0.6f);
    EXPECT_FALSE(Audio::Get().IsPlaying(country));
    EXPECT_TRUE(Audio::Get().IsPlayingAt(desert, Engine().GetTransform()));
}

}  // namespace
