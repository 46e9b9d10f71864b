/*
 * Checks an object pool through what its create, get, release and destroy actions see. The
 * fixture's actions number new objects from 1 and log their ids, so a test takes and returns
 * objects, then compares the logs and the pool's counts. The actions write to the fixture, so a
 * pool has to end before it does: tests hold theirs in a local. The last test pools small values
 * instead of pointers.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Pools heap objects the way the game pools entities, and records what each action saw.
struct Thing {
    int id;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::ObjectPool<Thing*>> MakePool(std::size_t maxSize) {
        return std::make_unique<engine::ObjectPool<Thing*>>(
            [this] { return new Thing{++created}; },
            [this](Thing* t) { got.push_back(t->id); },
            [this](Thing* t) { released.push_back(t->id); },
            [this](Thing* t) {
                // The id is read before the delete, as the object is gone afterwards.
                destroyed.push_back(t->id);
                delete t;
            },
            4, maxSize);
    }

    int created = 0;
    std::vector<int> got, released, destroyed;
};

TEST_F(ObjectPoolTest, CreatesOnlyOnDemandAndCounts) {
    auto pool = MakePool(10);
    // Nothing is made up front, whatever the 4 passed in MakePool.
    EXPECT_EQ(created, 0);
    EXPECT_EQ(pool->CountAll(), 0u);

    Thing* a = pool->Get();
    Thing* b = pool->Get();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool->CountAll(), 2u);
    EXPECT_EQ(pool->CountActive(), 2u);
    EXPECT_EQ(pool->CountInactive(), 0u);

    pool->Release(a);
    EXPECT_EQ(pool->CountActive(), 1u);
    EXPECT_EQ(pool->CountInactive(), 1u);
    EXPECT_EQ(pool->Get(), a);  // reused, not created
    EXPECT_EQ(created, 2);

    // The pool's end destroys only what waits in it, so both objects go back or they would leak.
    pool->Release(a);
    pool->Release(b);
}

TEST_F(ObjectPoolTest, HandsOutNewestReleasedFirst) {
    auto pool = MakePool(10);
    Thing* a = pool->Get();
    Thing* b = pool->Get();
    Thing* c = pool->Get();
    pool->Release(b);
    pool->Release(a);
    pool->Release(c);

    // The releases came as b, a, c, so the gets run backwards: c, a, b.
    EXPECT_EQ(pool->Get(), c);
    EXPECT_EQ(pool->Get(), a);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(released, (std::vector<int>{2, 1, 3}));
    for (Thing* t : {a, b, c}) pool->Release(t);
}

TEST_F(ObjectPoolTest, ReleasePastLargestNumberKeptDestroys) {
    auto pool = MakePool(2);
    Thing* a = pool->Get();
    Thing* b = pool->Get();
    Thing* c = pool->Get();
    pool->Release(a);
    pool->Release(b);
    // Two objects wait already and two is the limit, so this release also deletes c, which must
    // not be used afterwards.
    pool->Release(c);

    EXPECT_EQ(released, (std::vector<int>{1, 2, 3}));  // every release is announced
    EXPECT_EQ(destroyed, (std::vector<int>{3}));
    EXPECT_EQ(pool->CountAll(), 2u);
    EXPECT_EQ(pool->CountInactive(), 2u);
}

TEST_F(ObjectPoolTest, ClearDestroysWaitingObjectsOnly) {
    auto pool = MakePool(10);
    Thing* a = pool->Get();
    Thing* b = pool->Get();
    Thing* kept = pool->Get();
    pool->Release(a);
    pool->Release(b);

    pool->Clear();
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool->CountAll(), 1u);
    EXPECT_EQ(pool->CountActive(), 1u);
    EXPECT_EQ(pool->CountInactive(), 0u);

    Thing* fresh = pool->Get();  // nothing left to reuse
    EXPECT_EQ(created, 4);
    pool->Release(kept);
    pool->Release(fresh);
    pool.reset();  // the pool's end destroys what is waiting
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ObjectPoolTest, DoubleReleaseIsCaughtAndNeverCorruptsThePool) {
    auto pool = MakePool(10);
    Thing* a = pool->Get();
    Thing* b = pool->Get();
    pool->Release(a);

    // In debug builds the statement runs in a child process, so this process's pool keeps its one
    // waiting object.
    EXPECT_DEBUG_DEATH(pool->Release(a), "released twice");
    // In release builds the second release was ignored; in debug builds it died in a child process.
    EXPECT_EQ(pool->CountInactive(), 1u);
    EXPECT_EQ(pool->CountActive(), 1u);
    EXPECT_EQ(pool->Get(), a);
    pool->Release(a);
    pool->Release(b);
    // It lives on the stack, so a pool that kept it would later delete memory that never came from
    // new.
    Thing stray{99};
    EXPECT_DEBUG_DEATH(pool->Release(&stray), "not from this pool");
    EXPECT_EQ(pool->CountInactive(), 2u);
}

// Small value handles work as well as pointers.
struct Handle {
    int index = 0;
    int generation = 0;
    bool operator==(const Handle&) const = default;
};

TEST(ObjectPoolHandleTest, PoolsValueHandles) {
    int next = 0;
    int destroyed = 0;
    engine::ObjectPool<Handle> pool([&] { return Handle{next++, 0}; },
                                    {},
                                    [](Handle& h) { ++h.generation; },  // actions may update the handle
                                    [&](Handle&) { ++destroyed; }, 0, 1);
    Handle a = pool.Get();
    Handle b = pool.Get();
    pool.Release(a);
    // The limit is 1 and handle 0 waits already, so handle 1 is destroyed.
    pool.Release(b);
    EXPECT_EQ(destroyed, 1);
    // Handle 0 went out as {0, 0} and its release raised the generation, so it comes back as {0,
    // 1}.
    EXPECT_EQ(pool.Get(), (Handle{0, 1}));
}

}  // namespace
