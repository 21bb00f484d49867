/*
 * Plays finger gestures against a row of objects laid out along the screen's width and compares
 * the events they receive. Strips answer the raycasts by x alone, and the handler components write
 * each event to one shared list as "object event". A handler can also be given a reaction, which
 * lets a test throw, destroy or retarget in the middle of a gesture. Each Press, Move or Lift
 * steps a frame, so the gestures are seen one report at a time.
 */
#include "engine/input/AppLifecycle.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRaycasters.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all the listeners, so that the order between different objects can be checked too.
std::vector<std::string> heard;

// Empties the list as it hands it over, so the next gesture is compared on its own.
std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

/// Makes a stretch of the screen's width hit its object.
struct Strip : SceneComponent, IPointerRaycaster {
    static void Describe(TypeBuilder<Strip>& type) {
        type.Field("span", &Strip::span);
        type.Field("distance", &Strip::distance);
    }
    // Only an active strip is registered, so disabling one makes its object impossible to hit.
    void OnActivated() override { PointerRaycasters::Get().Add(this); }
    void OnDeactivated() override { PointerRaycasters::Get().Remove(this); }
    void Raycast(Vec2 point, std::vector<PointerHit>& hits) override {
        // The span leaves out its right end, so neighbouring strips do not overlap: x = 100 hits
        // Toy and no longer Icon.
        if (point.x >= span.x && point.x < span.y) hits.push_back({.object = GetObject(), .distance = distance});
    }

    Vec2 span;
    float distance = 1;
};

struct Ear : SceneComponent {
    // Writes the event down before reacting, so an event whose reaction throws is still in the
    // list.
    void Hear(const std::string& what, PointerEvent& pointer) {
        heard.push_back(Name() + " " + what);
        if (reactions.contains(what)) reactions[what](pointer);
    }
    void OnAppFocus(bool hasFocus) override { focusChanges.push_back(hasFocus); }

    std::map<std::string, std::function<void(PointerEvent&)>> reactions;
    std::vector<bool> focusChanges;
};

struct Pressable : Ear, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEvent& pointer) override { Hear("down", pointer); }
    void OnPointerUp(PointerEvent& pointer) override { Hear("up", pointer); }
    void OnPointerClick(PointerEvent& pointer) override { Hear("click", pointer); }
};

struct Draggable : Ear, IPotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnPotentialDrag(PointerEvent& pointer) override { Hear("potential", pointer); }
    void OnBeginDrag(PointerEvent& pointer) override { Hear("begin", pointer); }
    void OnDrag(PointerEvent& pointer) override { Hear("drag", pointer); }
    void OnEndDrag(PointerEvent& pointer) override { Hear("end", pointer); }
};

struct Landing : Ear, IPointerEnterHandler, IPointerExitHandler, IDropHandler {
    void OnPointerEnter(PointerEvent& pointer) override { Hear("enter", pointer); }
    void OnPointerExit(PointerEvent& pointer) override { Hear("exit", pointer); }
    void OnDrop(PointerEvent& pointer) override { Hear("drop", pointer); }
};

// Behind shares its span with Icon but is farther away, so it should hear nothing. Icon has no
// handlers of its own, and its events go up to Bell. In the same way a press on Tile stays with
// Tile, while a drag begun there goes to List.
constexpr auto Playroom = R"(
- {name: Events, components: {EventSystem: {dragThreshold: 10}}}
- name: Behind
  components: {Strip: {span: [0, 100], distance: 2}, Pressable: {}}
- name: Bell
  components: {Pressable: {}}
  children: [{name: Icon, components: {Strip: {span: [0, 100]}}}]
- name: Toy
  components: {Strip: {span: [100, 200]}, Pressable: {}, Draggable: {}}
- name: List
  components: {Draggable: {}}
  children: [{name: Tile, components: {Strip: {span: [200, 300]}, Pressable: {}}}]
- name: Shelf
  components: {Landing: {}}
  children:
    - {name: Box, components: {Strip: {span: [300, 400]}, Landing: {}}}
    - {name: Bag, components: {Strip: {span: [400, 500]}, Landing: {}}}
)";

class EventSystemTest : public EngineTest {
protected:
    EventSystemTest() {
        Register<Strip, Pressable, Draggable, Landing>();
        LoadScene(Playroom);
        // The list is a global and would otherwise carry over from the test before.
        heard.clear();
    }

    void Press(float x, int finger = 0) {
        Touchscreen::Get().Press(finger, {x, 0});
        Step();
    }
    void Move(float x, int finger = 0) {
        Touchscreen::Get().Move(finger, {x, 0});
        Step();
    }
    void Lift(int finger = 0) {
        Touchscreen::Get().Lift(finger);
        Step();
    }
};

// A click needs the finger to be over the pressed object when it lifts: 50, 900, 60 still clicks,
// and 50, 900 does not. The threshold is 10, so moving from 150 to 159 is no drag and reaching 160
// is one. A frame without movement sends no drag, which is why 150, 160, 160, 900 gives only two.
TEST_F(EventSystemTest, EachGestureSendsItsEventsInOrder) {
    const struct {
        // The first x is where the finger goes down, and the rest are moves. A way of one x is a
        // plain tap.
        std::vector<float> way;
        // When the drag goes to another object than the pressed one, as from Tile to List, the
        // pressed one gets its up as the drag begins and no click. Toy is both, so its up waits
        // for the lift. Between Box and Bag the finger stays within Shelf, which is therefore
        // neither left nor entered again.
        std::string events;
    } cases[] = {
        {{50}, "Bell down, Bell up, Bell click"},
        {{50, 900}, "Bell down, Bell up"},
        {{50, 900, 60}, "Bell down, Bell up, Bell click"},
        {{150, 159}, "Toy down, Toy potential, Toy up, Toy click"},
        {{150, 160, 160, 900}, "Toy down, Toy potential, Toy begin, Toy drag, Toy drag, Toy up, Toy end"},
        {{250}, "Tile down, List potential, Tile up, Tile click"},
        {{250, 270}, "Tile down, List potential, Tile up, List begin, List drag, List end"},
        {{350, 450}, "Box enter, Shelf enter, Box exit, Bag enter, Bag exit, Shelf exit"},
        {{150, 350},
         "Toy down, Toy potential, Box enter, Shelf enter, Toy begin, Toy drag, Toy up, Box drop, Toy end, Box exit, "
         "Shelf exit"},
        {{900, 150}, ""},
    };
    for (const auto& [way, events] : cases) {
        Press(way[0]);
        for (const float x : std::span(way).subspan(1)) Move(x);
        Lift();
        EXPECT_EQ(fmt::to_string(fmt::join(TakeHeard(), ", ")), events);
    }
}

TEST_F(EventSystemTest, EachFingerHasALiveRecordOfItsOwn) {
    std::vector<Ref<PointerEvent>> pointers;
    // Keeps references to the records, not copies, so the checks below see what later frames have
    // written into them.
    Find<Pressable>("Bell")->reactions["down"] = [&](PointerEvent& pointer) { pointers.emplace_back(pointer); };
    Press(10, 7);
    Press(20, 8);
    Move(150, 8);

    // Fingers 7 and 8 have become pointers 0 and 1. The second went from 20 to 150, a delta of
    // 130, and its press hit stays on Icon while its current hit follows to Toy.
    ASSERT_EQ(pointers.size(), 2U);
    EXPECT_EQ(pointers[0]->position.x, 10);
    EXPECT_EQ(pointers[1]->pointerId, 1);
    EXPECT_EQ(pointers[1]->delta.x, 130);
    EXPECT_EQ(pointers[1]->pressHit.object, &Find("Icon"));
    EXPECT_EQ(pointers[1]->currentHit.object, &Find("Toy"));
}

TEST_F(EventSystemTest, TheGestureStaysWithAnObjectThatCanNoLongerBeHit) {
    Press(150);
    // From here on no ray finds Toy, so the rest of the gesture reaches it only because the
    // pointer remembers it.
    Find<Strip>("Toy")->SetEnabled(false);
    Move(170);
    Lift();
    EXPECT_THAT(heard, ElementsAre("Toy down", "Toy potential", "Toy begin", "Toy drag", "Toy up", "Toy end"));
}

TEST_F(EventSystemTest, ARetargetedFingerFinishesOnItsNewObject) {
    // Runs during List's first drag. From the next move on Toy gets the drag, and also the up and
    // the end, though it was never pressed.
    Find<Draggable>("List")->reactions["drag"] = [](PointerEvent& pointer) { pointer.Retarget(Find("Toy")); };
    Press(250);
    Move(270);
    TakeHeard();
    Move(280);
    Lift();
    EXPECT_THAT(heard, ElementsAre("Toy drag", "Toy up", "Toy end"));
}

TEST_F(EventSystemTest, AHandlerMayThrowOrDestroyItsObject) {
    // The exception is logged and ends only this handler; the potential drag still follows.
    Find<Pressable>("Toy")->reactions["down"] = [](PointerEvent&) { throw std::runtime_error("oops"); };
    Find<Draggable>("Toy")->reactions["begin"] = [](PointerEvent& pointer) {
        // With the dragged object gone, the drag, up and end that would have followed are dropped.
        DestroyImmediately(pointer.draggedObject);
    };
    Press(150);
    Move(170);
    Lift();
    EXPECT_THAT(heard, ElementsAre("Toy down", "Toy potential", "Toy begin"));
    EXPECT_THAT(log.TakeFailures(), ElementsAre(HasSubstr("oops")));
}

TEST_F(EventSystemTest, LosingFocusEndsThePressWithoutAClick) {
    Press(50);
    AppLifecycle::Get().SetFocused(false);
    // The second report is no change and is not passed on, hence a single false in focusChanges.
    AppLifecycle::Get().SetFocused(false);
    Step();
    // The finger is still over Bell, yet the press ends with an up and no click.
    EXPECT_THAT(heard, ElementsAre("Bell down", "Bell up"));
    EXPECT_THAT(Find<Pressable>("Bell")->focusChanges, ElementsAre(false));
}

TEST_F(EventSystemTest, SwitchingItOffReleasesWhatIsHeldAndSendsNoMore) {
    Press(50);
    // Switching off sends the up itself, so the lift and the new press afterwards add nothing.
    Find("Events").SetActive(false);
    Lift();
    Press(50);
    EXPECT_THAT(heard, ElementsAre("Bell down", "Bell up"));
    EXPECT_FALSE(EventSystem::Current());
}

TEST_F(EventSystemTest, AFingerFromTheSceneBeforePressesNothing) {
    Press(50);
    LoadScene(Playroom);
    TakeHeard();
    // The finger is still down and x = 350 lies over Box, but a press begun in the old scene
    // brings not even an enter in the new one.
    Move(350);
    Lift();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
