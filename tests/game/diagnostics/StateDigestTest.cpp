/*
 * Builds two identical worlds and checks that their digests agree, then differ after one tiny move
 * or a change of active state in one of them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/diagnostics/StateDigest.h"
#include "tests/support/TestWorld.h"

namespace quill {
namespace {

TEST(StateDigest, TheSmallestMoveOfAnEntityShows) {
    test::TestWorld a;
    test::TestWorld b;
    for (test::TestWorld* w : {&a, &b}) {
        engine::Entity& root = w->Get().CreateEntity("Root");
        engine::Entity& child = w->Get().CreateEntity("Child");
        child.GetTransform().SetParent(&root.GetTransform());
        child.GetTransform().SetLocalPosition({1.5f, -2, 0});
        w->Tick();
    }
    EXPECT_EQ(StateDigest::Of(a.Get()), StateDigest::Of(b.Get()));
    engine::Transform& moved = *a->ActiveScene().Roots()[0]->GetChild(0);
    // nextafter gives the very next float above 1.5, so a digest that rounded positions would miss
    // it.
    moved.SetLocalPosition({std::nextafter(1.5f, 2.0f), -2, 0});
    EXPECT_NE(StateDigest::Of(a.Get()), StateDigest::Of(b.Get()));
    // Moving back restores the digest, so it reflects the present state and not the history of
    // changes.
    moved.SetLocalPosition({1.5f, -2, 0});
    EXPECT_EQ(StateDigest::Of(a.Get()), StateDigest::Of(b.Get()));
    moved.GetEntity().SetActive(false);
    EXPECT_NE(StateDigest::Of(a.Get()), StateDigest::Of(b.Get()));
    EXPECT_EQ(StateDigest::Hex(0x3f2a), "0000000000003f2a");
}

}  // namespace
}  // namespace quill
