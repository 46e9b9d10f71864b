/*
 * Checks how a singleton component is looked up through Instance(): a lookup that finds nothing
 * returns null and logs an error, with no limit on repeats, and a destroyed instance gives way to
 * the next live one.
 */
#include "game/core/SingletonComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

using test::CoreFixture;

class CameraRig : public SingletonComponent<CameraRig> {};

using SingletonComponentTest = CoreFixture;

TEST_F(SingletonComponentTest, NoneInTheScenesLogsEachTime) {
    EXPECT_EQ(CameraRig::Instance(), nullptr);
    EXPECT_EQ(CameraRig::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "CameraRig == null"), 2);
}

TEST_F(SingletonComponentTest, FindsTheFirstLiveOneAndForgetsItWhenDestroyed) {
    // Created first on purpose, so a search that ignored the active state would return this one.
    engine::Entity& inactive = world->CreateEntity("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<CameraRig>();
    auto& first = world->CreateEntity("first").AddComponent<CameraRig>();
    auto& second = world->CreateEntity("second").AddComponent<CameraRig>();
    EXPECT_EQ(CameraRig::Instance(), &first);
    EXPECT_EQ(CameraRig::Instance(), &first);

    // No tick follows, so the lookup must pass over a component as soon as it is destroyed.
    world->Destroy(first.GetEntity());
    EXPECT_EQ(CameraRig::Instance(), &second);
    world->Destroy(second.GetEntity());
    world.Tick();
    EXPECT_EQ(CameraRig::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "== null"), 1);
}

}  // namespace
}  // namespace quill
