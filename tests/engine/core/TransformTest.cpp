/*
 * Checks how local and world poses relate through a chain of parents, and what reparenting,
 * sibling order and inactive entities do to the hierarchy. Positions set by hand are compared with
 * a tolerance, but the pose test demands exact equality between two ways of reading the same
 * transform. Entities are made through a TestWorld, as transforms belong to them.
 */
#include <gtest/gtest.h>

#include "engine/core/Quat.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPositionThroughParents) {
    quill::test::TestWorld world;
    Entity& parent = world->CreateEntity("p");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalRotation(Quat::FromZ(90));
    parent.GetTransform().SetLocalScale({2, 2, 1});
    Entity& child = parent.CreateChild("c");
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by the parent's
    // (10, 0, 0).
    ExpectNear(child.GetTransform().Position(), {10, 2, 0});
    child.GetTransform().SetPosition({10, 4, 0});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back
    // (4, 0, 0), and halved (2, 0, 0).
    ExpectNear(child.GetTransform().LocalPosition(), {2, 0, 0});
    // The child has no rotation of its own and shows its parent's.
    EXPECT_NEAR(child.GetTransform().Rotation().ZDegrees(), 90, 1e-3f);
}

TEST(Transform, WorldPoseIsPositionRotationAndScaleToTheBit) {
    // Drawing reads all three from WorldPose; game code reads them one by one. They must agree
    // exactly, or a sprite would be drawn a hair off where the game thinks it is.
    quill::test::TestWorld world;
    Entity& root = world->CreateEntity("root");
    root.GetTransform().SetPosition({3.3f, -1.7f, 0});
    root.GetTransform().SetLocalRotation(Quat::FromZ(37));
    // A negative, uneven scale and fractions that floats cannot hold exactly make it likely that a
    // different order of arithmetic shows in the last bits.
    root.GetTransform().SetLocalScale({1.5f, -0.75f, 1});
    Entity& middle = root.CreateChild("middle");
    middle.GetTransform().SetLocalPosition({0.4f, 2.9f, 0.1f});
    middle.GetTransform().SetLocalRotation(Quat::FromZ(-113));
    middle.GetTransform().SetLocalScale({0.3f, 1.1f, 1});
    Entity& leaf = middle.CreateChild("leaf");
    leaf.GetTransform().SetLocalPosition({-5.1f, 0.7f, 0});
    leaf.GetTransform().SetLocalRotation(Quat::FromZ(12));
    // Covers a root, a child and a grandchild, so the result is compared with no parent, one and
    // two.
    for (const Entity* e : {&root, &middle, &leaf}) {
        const Transform& t = e->GetTransform();
        const Transform::Pose pose = t.WorldPose();
        // Compared without a tolerance on purpose; a near match would hide the very drift this
        // test is about.
        EXPECT_EQ(pose.position, t.Position()) << e->Name();
        EXPECT_EQ(pose.rotation, t.Rotation()) << e->Name();
        EXPECT_EQ(pose.scale, t.LossyScale()) << e->Name();
    }
    // A child's position is its parent's point: parent position plus the local position scaled
    // and turned by the parent (read here through the parent's separate accessors).
    const Transform& up = middle.GetTransform();
    // The order is scale, rotate, then add. Rotating before scaling would give another point,
    // because the parent's scale is not uniform.
    EXPECT_EQ(leaf.GetTransform().Position(),
              up.Position() +
                  up.Rotation().Rotate(Vec3::Scale(up.LossyScale(), leaf.GetTransform().LocalPosition())));
}

TEST(Transform, SetParentKeepsWorldPositionOrLocal) {
    quill::test::TestWorld world;
    Entity& parent = world->CreateEntity("p");
    parent.GetTransform().SetPosition({5, 5, 0});
    Entity& a = world->CreateEntity("a");
    a.GetTransform().SetPosition({1, 1, 0});
    // True keeps the world position, so the local one becomes 1 - 5 = -4 on both axes.
    a.GetTransform().SetParent(&parent.GetTransform(), true);
    ExpectNear(a.GetTransform().Position(), {1, 1, 0});
    ExpectNear(a.GetTransform().LocalPosition(), {-4, -4, 0});

    Entity& b = world->CreateEntity("b");
    b.GetTransform().SetPosition({1, 1, 0});
    // False keeps the local (1, 1, 0), so the entity jumps to 1 + 5 = 6 in the world.
    b.GetTransform().SetParent(&parent.GetTransform(), false);
    ExpectNear(b.GetTransform().Position(), {6, 6, 0});

    b.GetTransform().SetParent(nullptr, true);
    ExpectNear(b.GetTransform().Position(), {6, 6, 0});
    // Detaching b took it off the parent's list, which leaves a.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
}

TEST(Transform, ChildrenKeepSiblingOrder) {
    quill::test::TestWorld world;
    Entity& parent = world->CreateEntity("p");
    Entity& a = parent.CreateChild("a");
    Entity& b = parent.CreateChild("b");
    Entity& c = parent.CreateChild("c");
    Transform& t = parent.GetTransform();
    EXPECT_EQ(t.ChildCount(), 3);
    EXPECT_EQ(&t.GetChild(1)->GetEntity(), &b);
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&t.GetChild(0)->GetEntity(), &c);
    // The order is now c, a, b.
    EXPECT_EQ(a.GetTransform().SiblingIndex(), 1);
    a.GetTransform().SetAsLastSibling();
    // Moving a to the end gives c, b, a; the indices of the others close up.
    EXPECT_EQ(&t.GetChild(2)->GetEntity(), &a);
    world->Destroy(b);
    world.Tick();
    // The tick carries out the deferred destruction, after which c and a remain.
    EXPECT_EQ(t.ChildCount(), 2);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    quill::test::TestWorld world;
    Entity& hidden = world->CreateEntity("hidden");
    hidden.SetActive(false);
    Entity& e = world->CreateEntity("e");
    e.GetTransform().SetParent(&hidden.GetTransform());
    // The entity's own flag was never touched; moving it under a hidden parent is enough to
    // deactivate it, and moving it out brings it back.
    EXPECT_FALSE(e.ActiveInHierarchy());
    e.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(e.ActiveInHierarchy());
}

TEST(Transform, ComponentLookupsUpAndDown) {
    struct Marker : Component {};
    quill::test::TestWorld world;
    Entity& root = world->CreateEntity("root");
    Entity& mid = root.CreateChild("mid");
    Entity& leaf = mid.CreateChild("leaf");
    auto& marker = mid.AddComponent<Marker>();
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &marker);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
    mid.SetActive(false);
    // The downward search skips inactive entities unless true is passed.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker);
}
