/*
 * Runs whole journeys to check where they start, how the train turns, who sits in the cart, how
 * the next scene is reached and how activities open. The start is steered by static values in
 * GameContext, which have to be set before the journey is loaded because loading and starting read
 * them. After that the tests act through the director, the train or on-screen buttons and step
 * time until the effect shows.
 */
#include "core/context/GameContext.h"
#include "core/data/NextSceneData.h"
#include "support/JourneyTest.h"
#include "trains/carts/Cart.h"
#include "trains/journey/ActivityController.h"
#include "trains/journey/ActivityInteraction.h"
#include "trains/journey/JourneyCompanionController.h"

namespace {

using JourneyControllerTest = JourneyTest;

/// The least that can sit on a seat.
class Rider : public SceneComponent, public IAttachable {
    // The rider reports no seat and ignores being attached, so what the tests learn about seating
    // comes from the director's own records.
    Ref<AttachPoint> GetAttachPoint() const override { return nullptr; }
    void AttachToPoint(Ref<AttachPoint>) override {}
    void Detach() override {}
    void HandleAttachedToPoint(Ref<AttachPoint>) override {}
    void HandleDetachedFromPoint(Ref<AttachPoint>) override {}
};

TEST_F(JourneyControllerTest, StartsWhereTheLastSceneAsked) {
    const struct {
        bool isReturn, isRightToLeft;
        int place;
        float x, heading;
    } cases[] = {
        {false, false, 0, 0, 1},  {true, false, 0, 80, -1}, {true, true, 0, 40, 1},
        {false, false, 1, 50, 1}, {false, true, 1, 50, -1}, {false, false, 2, 0, 1},
    };
    for (const auto& start : cases) {
        SCOPED_TRACE(&start - cases);
        Restart();
        GameContext::ReturnJourney = start.isReturn;
        GameContext::RightToLeftStart = start.isRightToLeft;
        GameContext::StartingPoint = start.place;
        // First is listed twice, and must still be turned only once.
        LoadJourney("StartingTrainRails: [/Second], StartingPoints: [/Place],", "- {name: Place, position: [50, 0, 3]}",
                    "/First, /RunIn, /RunOut, /First, /Second");
        Step();

        EXPECT_NEAR(EngineX(), start.x, 0.1f);
        EXPECT_NEAR(Engine().GetTransform().Forward().x, start.heading, 0.01f);
        // Five paths are listed, but First counts once, which leaves four segments.
        ASSERT_EQ(Director().RailSegments().size(), 4);
        // First runs from 0 to 40, so once turned it begins at 40. Turned twice it would begin at
        // 0 again.
        EXPECT_EQ(Director().RailSegments()[2]->FirstKnot().position.x, start.heading > 0 ? 0 : 40);
        // Place and direction are used up by the start, so the next scene does not inherit them.
        EXPECT_EQ(GameContext::StartingPoint, 0);
        EXPECT_FALSE(GameContext::RightToLeftStart);
    }
}

TEST_F(JourneyControllerTest, TurningRoundPutsTheCartOnTheOtherSide) {
    LoadJourney();
    StartJourney();
    Train().SetPosition(Find<TrainRails>("First"), 0.5f);
    // The first turn heads left and the second right again. The cart belongs 4 units behind: near
    // x 24 while the engine at 20 heads left, near 16 once it heads right.
    for (const float heading : {-1, 1}) {
        // The train is given speed before each tap, so the 0 read afterwards shows that turning
        // stops it.
        Train().CurrentSpeed = 5;
        Tap("TurnButton");
        Step(5);
        const Transform& cart = Director().GetFirstCart()->GetTransform();
        EXPECT_EQ(Train().CurrentSpeed, 0);
        EXPECT_NEAR(EngineX(), 20, 0.3f);
        EXPECT_NEAR(cart.Forward().x, heading, 0.01f);
        EXPECT_NEAR(cart.Position().x, EngineX() - 4 * heading, 0.5f);
    }
}

TEST_F(JourneyControllerTest, SeatsPassengersInFreeSeatsOnly) {
    LoadJourney();
    // Before the journey has started there is no seat to offer.
    EXPECT_FALSE(Director().GetAttachPointAvailable());
    StartJourney();
    const auto newcomer = [] { return SceneObject::Create("Rider").AddComponent<Rider>(); };
    const Ref<Rider> first = newcomer(), second = newcomer(), third = newcomer();

    Director().AttachHumanToCartAttachPoint(first, 1);
    // Seat 1 is taken, so this request is dropped: it neither pushes the first rider out nor moves
    // the second to seat 0.
    Director().AttachHumanToCartAttachPoint(second, 1);
    EXPECT_EQ(Director().GetHumanAtCartIndex<Rider>(1), first);
    EXPECT_FALSE(Director().GetHumanAtCartIndex<Rider>(0));

    // Without an index the free seat 0 is found for the second rider; the third finds none left.
    // The list follows seat order, hence second before first.
    Director().AttachHumanToCartAttachPoint(second);
    Director().AttachHumanToCartAttachPoint(third);
    EXPECT_THAT(Director().GetHumansAttached<Rider>(), testing::ElementsAre(second, first));
    EXPECT_FALSE(Director().GetAttachPointAvailable());
}

TEST_F(JourneyControllerTest, HandsOverOnlyOnce) {
    LoadJourney();
    StartJourney();
    Listen(Director().OnJourneyNextPartReached, "reached");
    // The scene's end is reported twice, five steps apart, yet listeners must hear it once and the
    // next scene must still load.
    for (int i = 0; i < 2; ++i) {
        Director().JourneyNextSceneReached(RequireAsset<NextSceneData>("next/MainMenu"));
        Step(5);
    }
    EXPECT_EQ(heard, Heard{"reached"});
    EXPECT_TRUE(StepUntil([] { return Scene::Name() == "MainMenu"; }));
}

TEST_F(JourneyControllerTest, ACompanionKeepsUp) {
    LoadJourney("journeyCompanionController: /Friend,",
                Straight("Beside", -10, 100, 5) +
                    "- {name: Friend, components: {JourneyCompanionController: "
                    "{characterData: characters/tansy, railSegments: [/Beside]}}}");
    StartJourney();
    Train().HandleGoButtonPressed();
    StepSeconds(3);
    Train().HandleGoButtonReleased();
    StepSeconds(8);
    const Vec3 companion = Scene::FindComponent<TrainCharacterFollowerController>()->GetTransform().Position();
    // Makes sure that the train really travelled, as a companion beside a standing engine would
    // prove little.
    EXPECT_GT(EngineX(), 20);
    EXPECT_NEAR(companion.x, EngineX() + 2, 1);
}

TEST_F(JourneyControllerTest, OpensOneActivityAtATimeAndOnlyAtItsHour) {
    AddTemplate("book", "{name: Book, components: {CloseActivity: {}}}");
    AddData("evening", "{type: DayTimeRequirement, requiredTimePeriod: Evening}");
    LoadJourney("",
                "- {name: Stall, components: {RequirementActivityInteraction: "
                "{activityTemplate: book, requirements: [evening]}}}");
    StartJourney();
    const auto stall = Find<ActivityInteraction>("Stall");
    // Evening has not been set yet, so the requirement turns this trigger down.
    stall->Trigger();
    EXPECT_FALSE(Scene::Find("Book"));

    GameContext::DayTime.SetTimePeriod(TimePeriod::Evening);
    stall->Trigger();
    // The second trigger finds the activity already open and must not add another.
    stall->Trigger();
    ASSERT_EQ(Scene::FindComponents<CloseActivity>().size(), 1);
    // While the activity is open the go button has no effect; the same tap after closing sets the
    // train moving.
    Tap("GoButton");
    EXPECT_EQ(Train().CurrentSpeed, 0);

    Find<CloseActivity>("Book")->Close();
    Tap("GoButton");
    EXPECT_FALSE(Scene::Find("Book"));
    EXPECT_GT(Train().CurrentSpeed, 0);
}

}  // namespace
