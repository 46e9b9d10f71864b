/*
 * Checks that a weak handle reads empty once its target is destroyed, and stays empty when a later
 * object takes over the slot, because the generation no longer matches.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(WeakRef, EmptyOnceTheTargetIsGoneAndNeverAliasesANewObject) {
    struct Probe : Component {};
    quill::test::TestWorld world;
    Entity& e = world->CreateEntity("e");
    WeakRef<Probe> handle(e.AddComponent<Probe>());
    EXPECT_TRUE(handle);
    world->Destroy(e);
    world.Tick();
    EXPECT_FALSE(handle);
    // The freed slot is reused by the next object, under a new generation.
    Entity& next = world->CreateEntity("next");
    Probe& other = next.AddComponent<Probe>();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(handle == &other);
    // A handle made from the new object does resolve, so only the old one is stale.
    EXPECT_EQ(WeakRef<Probe>(other).Get(), &other);
    EXPECT_FALSE(WeakRef<Probe>());
}
