/*
 * Tests how attach points take, reserve, group and release items, and how searches pick one of
 * them. Parcel stands in for a holdable item and keeps only a reference to its current point,
 * which the point itself sets and clears through the Handle calls. The shared stage has free
 * points, a grouped pair and two points that hold an item from the start. Item positions and
 * parents are checked along with the points' answers, since attaching changes both.
 */
#include "input/attach/AttachPointSearches.h"
#include "input/attach/LentTouchArea.h"
#include "input/attach/PropPoints.h"
#include "support/FingerTest.h"

namespace {

// Attaching is a round trip: the item asks the point, and the point calls back with
// HandleAttachedToPoint, the one place where `point` is set. Attaching through the point directly
// therefore leaves the item in the same state.
class Parcel : public SceneComponent, public IHoldable {
public:
    Ref<AttachPoint> GetAttachPoint() const override { return point; }
    void AttachToPoint(Ref<AttachPoint> to) override { to->Attach(this); }
    // Needs a current point, so it may only be called while attached. The point clears the
    // reference during this call through HandleDetachedFromPoint.
    void Detach() override { point->Detach(this); }
    void HandleAttachedToPoint(Ref<AttachPoint> to) override { point = to; }
    void HandleDetachedFromPoint(Ref<AttachPoint>) override { point = nullptr; }
    HoldPosition GetHoldPosition() const override { return HoldPosition::LeftHand; }

private:
    Ref<AttachPoint> point;
};

class AttachPointTest : public FingerTest {
protected:
    AttachPointTest() {
        Register<Parcel>();
        Stage(R"(
- name: Shelf
  children:
    - {name: A, scale: 2, components: {Parcel: {}}}
    - {name: B, components: {Parcel: {}}}
- {name: Seat, position: [4, 0, 0], components: {AttachPoint: {}}}
- name: Bench
  components: {AttachPointGroup: {attachPoints: [Near, Far]}}
  children:
    - {name: Near, position: [-4, 0, 0], components: {AttachPoint: {}}}
    - {name: Far, position: [-8, 0, 0], components: {AttachPoint: {}}}
- name: Hook
  components: {AttachPoint: {attachedItem: Hung}}
  children:
    - {name: Hung, position: [1, 1, 1], components: {Parcel: {}}}
- name: Peg
  position: [0, 3, 0]
  components: {AttachPoint: {attachedItem: OnPeg}}
  children:
    - {name: OnPeg, components: {Parcel: {}}}
    - {name: Reach, position: [0, 0.5, 0], components: {BoxCollider: {isTrigger: true}, LentTouchArea: {}}}
)");
        a = Find<Parcel>("A");
        b = Find<Parcel>("B");
        seat = Find<AttachPoint>("Seat");
        near = Find<AttachPoint>("Near");
        far = Find<AttachPoint>("Far");
    }

    Ref<Parcel> a, b;
    Ref<AttachPoint> seat, near, far;
};

TEST_F(AttachPointTest, APointHoldsOneItemAndGivesItBack) {
    Listen(seat->OnItemAttached, "on");
    Listen(seat->OnItemDetached, "off");
    EXPECT_TRUE(seat->Attach(a));
    EXPECT_THAT(PlaceOf("A"), IsNear(PlaceOf("Seat")));
    // A was staged at scale 2, so attaching has set its local scale to 1.
    EXPECT_THAT(a->GetTransform().LocalScale(), IsNear(Vec3(1)));
    // Three refusals: an item that is already there, a second item, and the release of an item not
    // held. Each must return false, or the rest of the chain would not be evaluated.
    EXPECT_FALSE(seat->Attach(a) || seat->Attach(b) || seat->Detach(b));
    EXPECT_TRUE(seat->Detach(a));
    // The path shows that A is back under its old parent, while its place in the world is still
    // that of the seat.
    EXPECT_THAT(PlaceOf("Shelf/A"), IsNear(PlaceOf("Seat")));
    // One entry each, so the refused calls raised no event.
    EXPECT_EQ(heard, (Heard{"on", "off"}));
}

TEST_F(AttachPointTest, AReservationAdmitsItsItemButEvictsNobody) {
    seat->ReserveFor(a);
    EXPECT_FALSE(seat->Attach(b));
    EXPECT_TRUE(seat->Attach(a));
    // Reserving an occupied point for B does not push A out, so B still cannot attach.
    seat->ReserveFor(b);
    EXPECT_FALSE(seat->CanAttach(b));
}

TEST_F(AttachPointTest, AGroupIsTakenAndFreedAsOne) {
    near->Attach(a);
    EXPECT_FALSE(far->CanAttach(b));
    near->Detach(a);
    EXPECT_TRUE(far->ReserveFor(b));
    EXPECT_FALSE(near->IsAvailable());
    far->CancelReservationFor(b);
    EXPECT_TRUE(near->IsAvailable());

    near->Attach(a);
    // Destroyed without being detached first. After a frame the point must have noticed, or the
    // whole group would stay blocked.
    Destroy(a->GetObject());
    Step();
    EXPECT_TRUE(near->IsAvailable() && far->IsAvailable());
}

TEST_F(AttachPointTest, AnItemAttachedFromTheStartIsPlacedAndHasNoParentToReturnTo) {
    EXPECT_THAT(PlaceOf("Hung"), IsNear(PlaceOf("Hook")));
    Find<Parcel>("Hung")->Detach();
    // The item was a child of the hook itself, so there is no earlier parent to restore and it
    // ends up at the top of the scene.
    EXPECT_FALSE(Find("Hung").GetTransform().Parent());
}

TEST_F(AttachPointTest, APegLendsItsTouchAreaToWhatItHoldsAndTakesItBackWhenThatGoes) {
    const Ref<AttachPoint> peg = Find<AttachPoint>("Peg");
    const Ref<LentTouchArea> area = Find<LentTouchArea>("Reach");
    const Transform& reach = area->GetTransform();
    // The world position of the touch area. It has to stay the same whichever object is its
    // parent.
    const Vec3 place = PlaceOf("Peg") + Vec3(0, 0.5, 0);
    EXPECT_EQ(reach.Parent(), &Find("OnPeg").GetTransform());

    Find<Parcel>("OnPeg")->Detach();
    EXPECT_EQ(reach.Parent(), &peg->GetTransform());
    EXPECT_FALSE(area->Holder());
    peg->Attach(a);
    EXPECT_EQ(reach.Parent(), &a->GetTransform());
    EXPECT_EQ(area->Holder(), Ref<IAttachable>(a));
    EXPECT_THAT(reach.Position(), IsNear(place));

    // It stays at the peg when the item goes on elsewhere.
    a->Detach();
    seat->Attach(a);
    // The seat has no touch area to lend, so A arrives there without children.
    EXPECT_EQ(reach.Parent(), &peg->GetTransform());
    EXPECT_THAT(reach.Position(), IsNear(place));
    EXPECT_EQ(a->GetTransform().ChildCount(), 0);
}

TEST_F(AttachPointTest, SearchesRespectReachAndOccupants) {
    using Quobbin::DistanceUtils::GetNearestAttachPointByScreenDistance;
    const std::vector points{seat, near, far};
    const Camera& camera = *Camera::Main();
    const Vec3 bySeat{3, 0, 0}, high{3, 6, 0};
    seat->Attach(a);
    // A sits on the seat, and this search still returns it. From `high`, six units further up, the
    // same search finds nothing.
    EXPECT_EQ(GetNearestAttachPointByScreenDistance(bySeat, points, camera, true), seat);
    EXPECT_FALSE(GetNearestAttachPointByScreenDistance(high, points, camera, true));
    // This overload takes the pixel separately. The occupied seat is passed over, and Near at x =
    // -4 is closer than Far at x = -8.
    EXPECT_EQ(GetNearestAttachPointByScreenDistance(bySeat, PixelOf(high), points, camera, false), near);
    // Here the world position is far off but the pixel lies by the seat, and the pixel decides.
    // The last argument names A, the seat's own occupant.
    EXPECT_EQ(GetNearestAttachPointByScreenDistance(high, PixelOf(bySeat), points, camera, true, a), seat);
}

// The points are added to children of Bench, yet both messages name Bench, because the target is
// looked for at the root.
TEST_F(AttachPointTest, APropPointNamesTheRootThatLacksItsTarget) {
    Find("Near").AddComponent<PropAttachPoint>();
    Find("Far").AddComponent<PropHoldPoint>();
    EXPECT_THAT(log.TakeFailures(),
                testing::ElementsAre(testing::HasSubstr("Required IAttachTarget not found in (Bench)"),
                                     testing::HasSubstr("Required IHoldTarget not found in (Bench)")));
}

}  // namespace
