/*
 * Loads animation controllers from short YAML texts onto a small cow and checks the pose, the
 * state or the calls after a given time. Load() registers the text as an asset, builds the scene
 * around it and finds the Animator and the Face again, so it has to come first in a test and can
 * be repeated for a list of cases. Parameters and triggers set on the Animator take effect as
 * frames are stepped. Most of the expected numbers are offsets from the pose in which the scene
 * was loaded.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/controller/AnimatorController.h"
#include "engine/assets/AssetLibrary.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Happy, Cross };

struct Face : SceneComponent {
    static void Describe(TypeBuilder<Face>& type) {
        type.Field("mood", &Face::mood);
        type.Field("blush", &Face::blush);
        type.Field("tint", &Face::tint);
        type.Operation("Say", &Face::Say);
    }

    void Say(std::string word) { said.push_back(word); }

    Mood mood = Mood::Calm;
    float blush = 0.2f;
    Color tint = Color::White;
    std::vector<std::string> said;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { Register<Face>(); }

    // A new name for each call, cow1, cow2 and so on, gives each text an asset of its own. The
    // name also shows up in error messages, where MistakesAreNamed looks for it.
    void Load(const std::string& yaml) {
        const std::string name = "cow" + std::to_string(++loaded);
        AddYaml("animation/" + name + ".json", yaml);
        LoadScene("- name: Cow\n  components: {Animator: {controller: " + name + R"(}}
  children:
    - name: Body
      scale: 2
      children: [{name: Head, position: [0, 5, 0], rotation: [0, 90, 0], components: {Face: {}}}]
    - {name: WheelA}
    - {name: WheelB})");
        animator = Find<Animator>("Cow");
        face = Find<Face>("Head");
    }

    static Transform& Part(std::string_view name) { return Find(name).GetTransform(); }
    // The Head rests at a height of 5, so this is how far the animation has moved it.
    static float Lift() { return Part("Head").LocalPosition().y - 5; }

    int loaded = 0;
    Ref<Animator> animator;
    Ref<Face> face;
};

}  // namespace

TEST_F(AnimatorTest, TracksOfEveryShape) {
    // Worked at 0.5 s: InQuad gives 0.5 * 0.5 * 8 = 2. In the 0.75 s loop the key of 6 at 0.25 is
    // half way back to the start, so 3. At speed -1 a 0.4 s loop stands at -0.5 + 0.8 = 0.3, and
    // 0.3 / 0.4 * 8 = 6. The wave is at its crest after a quarter of 2 s, 8 + 4 = 12, and the
    // weights multiply to 0.25, which leaves 3. Following the parameter gives 0.5 * 6 = 3.
    const std::pair<std::string, float> liftsAfterHalfASecond[] = {
        {"Head.position.y: 3", 3},
        {"Head.position: [[0, 3, 0]]", 3},
        {"length: 2, Head.position.y: [0, 8, 0]", 4},
        {"Head.position.y: {1 InQuad: 8}", 2},
        {"ease: Step, Head.position.y: {0: 1, 1: 8}", 1},
        {"then: hold, Head.position.y: {0.1: 7}", 7},
        {"loop: 0.75, Head.position.y: {0.25: 6}", 3},
        {"loop: 0.4, ease: Linear, speed: -1, Head.position.y: [0, 8]", 6},
        {"loop: 2, weight: [half, 0.5], Body/Head.position.y: {wave: 4, around: 8}", 3},
        {"Head.position.y: {follow: half, times: 6}", 3}};
    for (const auto& [state, lift] : liftsAfterHalfASecond) {
        Load("{parameters: {half: 0.5}, states: {Only: {" + state + "}}}");
        StepSeconds(0.5f);
        EXPECT_NEAR(Lift(), lift, 1e-3) << state;
    }
}

TEST_F(AnimatorTest, LayersAddUpRelativeToTheRestPose) {
    // A pattern with a star may match no part, as Hat* does here, without being an error.
    AddYaml("animation/wheels.json", "states: {Roll: {speed: travel, Wheel*.rotation.x: {spin: 100}, Hat*.scale: 2}}");
    Load(R"(
include: [wheels]
layers:
  A: {Pose: {Head.rotation.x: 10, Body.scale: 0.5}}
  B: {Pose: {Head.rotation.x: 20, Body.scale.y: 3}})");
    // The spin adds up frame by frame: 4 * 100 degrees in the first second, then -10 in the next
    // tenth, makes 390, which is 30 past a full turn. Multiplying the whole time by the latest
    // speed would give another angle.
    animator->SetFloat("travel", 4);
    StepSeconds(1);
    animator->SetFloat("travel", -1);
    StepSeconds(0.1f);
    // Layers add their rotations, 10 + 20 = 30 about x on top of the resting 90 about y, and
    // multiply their scales: y is 2 * 0.5 * 3 = 3, while x and z are 2 * 0.5 = 1.
    EXPECT_THAT(Part("Head").LocalRotation(), IsNear(FromEuler(30, 90, 0), 0.1f));
    EXPECT_THAT(Part("Body").LocalScale(), IsNear(Vec3(1, 3, 1)));
    EXPECT_THAT(Part("WheelB").LocalRotation(), IsNear(FromEuler(30, 0, 0), 0.1f));

    // Taking the controller away puts the parts back to the pose they had at rest.
    animator->SetController(nullptr);
    EXPECT_EQ(Part("Body").LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, RestsByConditionAndReturnsThereAfterAClip) {
    Load(R"(
states:
  Idle: {}
  Sleep: {while: isSleeping}
  Walk: {while: speed > 0.5 and not isHeld or variant == 2, loop: 1}
  Moo: {when: Moo, from: [Idle, Walk], length: 0.5, speed: 2, then: Chew}
  Chew: {length: 1, to: {Idle: isHeld and time > 0.25}})");
    const auto after = [&](float seconds, AnimatorId state) {
        return StepSeconds(seconds), animator->IsInState(state);
    };
    // The conditions of Sleep and Walk both hold from here on, and Sleep is the state taken.
    animator->SetFloat("speed", 1);
    animator->SetBool("isSleeping", true);
    // Moo may not start from Sleep, so the trigger waits. It is used once the cow wakes and
    // reaches a state that Moo accepts.
    animator->SetTrigger("Moo");
    EXPECT_TRUE(after(1, "Sleep"));
    animator->SetBool("isSleeping", false);
    EXPECT_TRUE(after(0.1f, "Moo"));
    // Moo is 0.5 long at speed 2 and so lasts 0.25 s; 0.4 s after waking, Chew has followed it.
    EXPECT_TRUE(after(0.3f, "Chew"));
    EXPECT_TRUE(after(1, "Walk"));

    animator->SetBool("isHeld", true);
    animator->Play("Chew");
    // After 0.2 s the condition time > 0.25 does not hold yet; at 0.3 s it does, and Chew is left
    // before its full second.
    EXPECT_TRUE(after(0.2f, "Chew"));
    EXPECT_TRUE(after(0.1f, "Idle"));
    // "and" binds tighter than "or", so variant 2 alone is enough for Walk although the cow is
    // held.
    animator->SetInteger("variant", 2);
    animator->SetTrigger("Moo");
    // The trigger is withdrawn before a frame could use it, and playing an unknown state changes
    // nothing, so Walk is reached undisturbed.
    animator->ResetTrigger("Moo");
    animator->Play("Unknown");
    EXPECT_TRUE(after(0.1f, "Walk"));
    EXPECT_THAT(animator->GetStateInfo("Moo"), testing::FieldsAre(false, 0.5f, 2));
    // Asking about a layer that does not exist gives false.
    EXPECT_FALSE(animator->IsInState("Walk", 7));
}

TEST_F(AnimatorTest, TheLastTriggerFiredWinsInEveryLayer) {
    Load(R"(
layers:
  Gate: {Closed: {when: Close}, Opened: {when: Open}}
  Lamp: {Dark: {}, Flash: {when: Open, length: 1, restart: false}})");
    // Open and Close compete in the Gate layer, where the last one fired wins. The Lamp layer
    // still gets its Open, as a trigger used or outdone in one layer stays visible to the others.
    for (const char* trigger : {"Close", "Open", "Close"}) animator->SetTrigger(trigger);
    StepSeconds(0.6f);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_TRUE(animator->IsInState("Flash", 1));
    // Flash has restart: false, so the second Open does not begin it anew: 1.2 s after its start
    // its length of 1 has passed. A restart would leave it at 0.6 and still flashing.
    animator->SetTrigger("Open");
    StepSeconds(0.6f);
    EXPECT_TRUE(animator->IsInState("Opened"));
    EXPECT_TRUE(animator->IsInState("Dark", 1));
}

TEST_F(AnimatorTest, InterruptedFadesNeverJumpAndEndAtRest) {
    Load("states: {Idle: {fade: 0.5}, Up: {when: Up, fade: 0.5, length: 1, Head.position.y: 3}}");
    float highest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Up is triggered again every fifth frame up to frame 95, often in the middle of a fade.
        // The limit of 0.25 per frame would catch a jump to the start of a clip.
        if (frame < 100 && frame % 5 == 0) animator->SetTrigger("Up");
        const float before = Lift();
        Step();
        ASSERT_NEAR(Lift(), before, 0.25f) << frame;
        highest = std::max(highest, Lift());
    }
    EXPECT_NEAR(highest, 3, 1e-4);
    // Exactly 0 and not merely near it: the rest pose has to come back without rounding errors.
    EXPECT_EQ(Lift(), 0);

    // Moving the part while it is at rest moves its rest pose, and the track adds to that: 6 + 3 -
    // 5 = 4.
    Part("Head").SetLocalPosition({0, 6, 0});
    animator->Play("Up");
    StepSeconds(0.8f);
    EXPECT_NEAR(Lift(), 4, 1e-4);
}

TEST_F(AnimatorTest, FieldsBlendOrStepAndGoBack) {
    Load(R"(
states:
  Idle: {}
  Huff:
    fade: 0
    length: 1
    Head.Face.mood: {0: Happy, 0.4: Cross}
    Head.Face.blush: {1: 1}
    Head.Face.tint: ["#FF0000", [0, 0, 1]]
    WheelA,WheelB.active: false)");
    animator->Play("Huff");
    StepSeconds(0.5f);
    // An enum cannot be blended, so it steps to Cross at its key at 0.4. Half way along, blush is
    // 0.2 + (1 - 0.2) / 2 = 0.6, and the tint lies midway between red and blue, with an alpha of 1
    // where the list gives none.
    EXPECT_EQ(face->mood, Mood::Cross);
    EXPECT_NEAR(face->blush, 0.6f, 1e-3);
    EXPECT_THAT(face->tint.ToVec4(), IsNear(Vec4(0.5f, 0, 0.5f, 1)));
    EXPECT_FALSE(Find("WheelB").IsActiveSelf());
    StepSeconds(1);
    // When the clip ends, the fields and the active flag return to the values they had before it.
    EXPECT_EQ(face->mood, Mood::Calm);
    EXPECT_EQ(face->blush, 0.2f);
    EXPECT_TRUE(Find("WheelB").IsActiveSelf());
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    Load(R"(
states:
  Trot: {loop: 0.5, events: {0: {call: Head.Face.Say, with: clip}}}
  Bye: {events: {0.2: [{call: Head.Face.Say, with: bye}, {call: self.SceneObject.SetActive, with: false}]}})");
    // The event at 0 fires at the start and again at 0.5 s; playing Bye at 0.9 s comes before the
    // third pass.
    StepSeconds(0.9f);
    animator->Play("Bye");
    // The two calls at 0.2 s run in the order listed, so the word is said before the cow switches
    // itself off.
    StepSeconds(1);
    EXPECT_THAT(face->said, ElementsAre("clip", "clip", "bye"));
}

TEST_F(AnimatorTest, DisabledItFreezesAndInactiveItStartsAfresh) {
    Load("states: {Rise: {ease: Linear, Head.position.y: {10: 10}}}");
    StepSeconds(1);
    // Rise climbs one unit a second. The second spent disabled does not count, so the lift is 2
    // after three seconds.
    animator->SetEnabled(false);
    StepSeconds(1);
    animator->SetEnabled(true);
    StepSeconds(1);
    EXPECT_NEAR(Lift(), 2, 1e-3);
    // Unlike disabling the component, switching the object off and on begins the state again from
    // 0.
    Find("Cow").SetActive(false);
    Find("Cow").SetActive(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(Lift(), 0.5f, 1e-3);

    // An animated part may vanish while its track is playing; the next frame has to cope without
    // it.
    DestroyImmediately(Find("Head"));
    Step();
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    const std::pair<std::string, std::string> cases[] = {{"lenght: 1", "Only: lenght: unknown key"},
                                                         {"then: Nowhere", "unknown state 'Nowhere'"},
                                                         {"when: a && b", "expected a parameter"},
                                                         {"length: 1, Head.position: [0, 1, 0]", "a list of 3 numbers"},
                                                         {"Head.scale: [1, 2]", "needs a loop or a length"},
                                                         {"length: 1, Head.scale: {2: 1}", "after the clip's end"},
                                                         {"Head.scale: {1 Wobbly: 1}", "unknown ease 'Wobbly'"},
                                                         {"Haed.scale: 2", "no part 'Haed'"},
                                                         {"Body.Face.mood: Happy", "has no Face"},
                                                         {"Head.Face.mood: Sad", "Sad"},
                                                         {"Head.Face.mood: {wave: 1}", "needs keys"},
                                                         {"events: {1: Head.Face.Sing}", "Sing"}};
    for (const auto& [state, message] : cases) {
        Load("states: {Only: {" + state + "}}");
        Step();
        // A mistake has to give exactly one failure, naming both the problem and the controller it
        // is in.
        EXPECT_THAT(log.TakeFailures(), ElementsAre(testing::AllOf(HasSubstr(message), HasSubstr("cow")))) << state;
    }
    // A file that includes itself has to end in an error and not in endless loading.
    AddYaml("animation/echo.json", "include: [echo]");
    EXPECT_THROW(RequireAsset<AnimatorController>("echo"), DataError);
}

TEST_F(AnimatorTest, EveryShippedAnimatorLoads) {
    const auto names = ContentFiles::Get().List("animation", ".json");
    // Without this check an empty list would let the loop pass with nothing loaded.
    EXPECT_THAT(names, testing::Not(testing::IsEmpty()));
    for (const std::string& name : names) LoadAsset<AnimatorController>(name);
}
