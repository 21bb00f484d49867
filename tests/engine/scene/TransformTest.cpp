/*
 * Checks how poses combine down the hierarchy, what reparenting keeps, and in which order searches
 * find components. The expected positions follow from the parents' rotation and scale, compared
 * with a tolerance because they are floats.
 */
#include "support/EngineTest.h"

namespace {

struct IMarked {
    virtual ~IMarked() = default;
};

class Marked : public SceneComponent, public IMarked {};

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildrenFollowTheirParentsWithShear) {
    LoadScene(R"(
- name: Parent
  position: [10, 0, 0]
  scale: [2, 1, 1]
  children: [{name: Child, rotation: [0, 45, 0], children: [{name: Tip, position: [0, 0, 1]}]}]
)");
    const Transform& tip = Find("Tip").GetTransform();
    // The child turns the tip's offset to (0.71, 0, 0.71), and the parent then doubles x to 1.41
    // and adds 10.
    EXPECT_THAT(tip.Position(), IsNear(Vec3(10 + std::sqrt(2.0f), 0, std::sqrt(0.5f))));

    Find("Parent").GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_THAT(tip.Position(), IsNear(Vec3(10 + std::sqrt(0.5f), 0, -std::sqrt(2.0f))));
    EXPECT_THAT(tip.EulerAngles(), IsNear(Vec3(0, 135, 0)));
    EXPECT_THAT(tip.InverseTransformPoint(tip.TransformPoint({1, 2, 3})), IsNear(Vec3(1, 2, 3)));
}

TEST_F(TransformTest, ReparentingKeepsThePoseAskedForAndRefusesLoops) {
    LoadScene(R"(
- {name: Cart, position: [5, 0, 0], rotation: [0, 90, 0], scale: 2}
- {name: Rider, position: [5, 0, -4]}
- {name: Shed, active: false, position: [0, 9, 0]}
)");
    Transform &cart = Find("Cart").GetTransform(), &rider = Find("Rider").GetTransform();
    rider.SetParent(cart);
    // The rider is 4 behind the cart along z; the cart's quarter turn makes that its local x, and
    // its scale of 2 halves it to 2.
    EXPECT_THAT(rider.LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(rider.WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(rider.Rotation(), IsNear(Quat()));
    EXPECT_THROW(cart.SetParent(rider), std::logic_error);

    rider.SetParent(Find("Shed").GetTransform(), Keep::LocalPose);
    // The local (2, 0, 0) is kept this time, so the rider jumps to the shed and becomes inactive
    // with it.
    EXPECT_THAT(rider.Position(), IsNear(Vec3(2, 9, 0)));
    EXPECT_FALSE(rider.GetObject().IsActiveInHierarchy());
    // The cart must have let go of the rider.
    EXPECT_THROW(cart.Child(0), std::out_of_range);
}

TEST_F(TransformTest, SearchesFindInterfacesInHierarchyOrder) {
    Register<Marked>();
    LoadScene(R"(
- name: Root
  children:
    - {name: Off, active: false, components: {Marked: {}}}
    - {name: Middle, components: {Marked: {}}, children: [{name: Leaf}]}
    - {name: Last, components: {Marked: {}}}
)");
    const SceneObject& root = Find("Root");
    // Off comes first but is inactive, so the search passes it over unless told to include such
    // objects.
    EXPECT_EQ(root.GetComponentInChildren<IMarked>(), Find<Marked>("Middle"));
    EXPECT_EQ(root.GetComponentsInChildren<IMarked>(Inactive::Include).size(), 3U);
    EXPECT_EQ(Find("Leaf").GetComponentInParent<IMarked>(), Find<Marked>("Middle"));
    // A leading slash starts at the top of the scene, where there is no Leaf.
    EXPECT_FALSE(root.GetComponent<IMarked>() || Scene::Find("Off") || Scene::Find("/Leaf"));

    Find("Last").GetTransform().SetAsFirstSibling();
    const Ref<IMarked> first = Scene::FindComponent<IMarked>();
    EXPECT_EQ(first, Find<Marked>("/Root/Last"));
    DestroyImmediately(Find("Last"));
    // A reference held through the interface also goes null when its component is destroyed.
    EXPECT_FALSE(first);
}

}  // namespace
