#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/DropObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyZone.h"
#include "tests/scenario/PlaythroughBot.h"

namespace quill::test {

/// Farms a monster zone the way a person does, through `PlaythroughBot`'s thumb on the joystick:
/// in over the fence in the middle of its bottom side (walking into an open zone's fence jumps
/// it), after the nearest monster until the sword, which swings by itself in the zone, has
/// killed it, over to the ingredients that land out of the chef's reach, and out the way it came.
/// It keeps clear of the fence while it fights: touching the fence would jump the chef out.
class FarmingBot {
  public:
    /// World units between the fence and the ground the chef fights on.
    static constexpr float kFenceMargin = 0.9f;
    /// World units from the fence to the spots where the chef lines up to jump it, outside and in.
    static constexpr float kGateOutside = 1.4f;
    static constexpr float kGateInside = 1.4f;
    /// Game seconds the chef goes after one monster or one ingredient before it turns to another.
    static constexpr double kChaseSeconds = 4;
    static constexpr double kPickSeconds = 3;

    explicit FarmingBot(PlaythroughBot& bot) : bot_(bot) {}

    struct Box {
        engine::Vec2 min;
        engine::Vec2 max;
        bool Contains(engine::Vec2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
        engine::Vec2 Centre() const { return (min + max) * 0.5f; }
    };

    /// The zone's fence: the edge of its trigger area.
    static Box Fence(const EnemyZone& zone) {
        const engine::Vec3 c = zone.GetTransform().Position();
        const auto* box = zone.GetEntity().GetComponent<engine::BoxCollider>();
        const engine::Vec2 half = box ? box->Size() * 0.5f : engine::Vec2(1, 1);
        return {engine::Vec2(c.x, c.y) - half, engine::Vec2(c.x, c.y) + half};
    }

    /// Into `zone` over the middle of its bottom fence; the chef stands inside once it lands.
    ::testing::AssertionResult Enter(const EnemyZone& zone) {
        if (zone.PlayerInside()) return ::testing::AssertionSuccess();
        const Box fence = Fence(zone);
        const float x = fence.Centre().x;
        if (auto walk = bot_.WalkTo({x, fence.min.y - kGateOutside}, 0.3f, "the spot below the fence"); !walk)
            return walk;
        // The jump carries the chef well past the fence; the walk ends in the air.
        if (auto walk = bot_.WalkTo({x, fence.min.y + 2.2f}, 0.45f, "over the fence"); !walk) return walk;
        return bot_.WaitFor([&] { return zone.PlayerInside(); }, 1.5, "the chef to land in the zone");
    }

    /// Out of `zone` over the middle of its bottom fence, to the spot below it.
    ::testing::AssertionResult Leave(const EnemyZone& zone) {
        const Box fence = Fence(zone);
        const float x = fence.Centre().x;
        if (zone.PlayerInside()) {
            if (auto walk = bot_.WalkTo({x, fence.min.y + kGateInside}, 0.3f, "the spot above the fence");
                !walk)
                return walk;
        }
        if (auto walk = bot_.WalkTo({x, fence.min.y - kGateOutside}, 0.45f, "over the fence, out"); !walk)
            return walk;
        return bot_.WaitFor([&] { return !zone.PlayerInside(); }, 1.5, "the chef out of the zone");
    }

    /// Fights in `zone` until `done()` holds, at most `seconds` of game time: to the nearest
    /// ingredient of the zone lying out of reach, else after the nearest monster. Back in over the
    /// fence whenever the chef finds itself outside.
    ::testing::AssertionResult Farm(const EnemyZone& zone, const std::function<bool()>& done,
                                    double seconds) {
        const double end = bot_.GameSeconds() + seconds;
        engine::WeakRef<Enemy> skipped;
        while (!done()) {
            if (bot_.GameSeconds() >= end)
                return ::testing::AssertionFailure()
                       << "farmed " << seconds << " s in vain; " << bot_.Where();
            if (!zone.PlayerInside()) {
                if (auto in = Enter(zone); !in) return in;
                continue;
            }
            if (DropObject* drop = NearestDrop(zone)) {
                engine::WeakRef<DropObject> held(*drop);
                const std::string id = drop->DropId();
                auto gone = [&] {
                    const DropObject* d = held.Get();
                    return done() || !d || d->Picked() || !d->GetEntity().ActiveInHierarchy() ||
                           d->DropId() != id;
                };
                (void)bot_.Follow([&] { return Inside(zone, At(*held.Get())); }, 0.3f, gone, kPickSeconds,
                                  "an ingredient");
                continue;
            }
            if (Enemy* monster = NearestMonster(zone, skipped.Get())) {
                engine::WeakRef<Enemy> target(*monster);
                auto dead = [&] {
                    const Enemy* e = target.Get();
                    return done() || !e || e->IsDead() || !e->GetEntity().ActiveInHierarchy() ||
                           !zone.PlayerInside();
                };
                const auto chased = bot_.Follow([&] { return Inside(zone, At(*target.Get())); }, 0.35f, dead,
                                                kChaseSeconds, "a monster");
                // One that got away (behind a rock, in a corner) waits while the chef tries another.
                skipped = chased ? engine::WeakRef<Enemy>() : target;
                continue;
            }
            if (auto idle = bot_.Idle(0.1); !idle) return idle;
        }
        return ::testing::AssertionSuccess();
    }

    /// `p` moved onto the ground the chef fights on, clear of the fence.
    static engine::Vec2 Inside(const EnemyZone& zone, engine::Vec2 p) {
        const Box fence = Fence(zone);
        return {std::clamp(p.x, fence.min.x + kFenceMargin, fence.max.x - kFenceMargin),
                std::clamp(p.y, fence.min.y + kFenceMargin, fence.max.y - kFenceMargin)};
    }

  private:
    static engine::Vec2 At(const engine::Component& c) {
        const engine::Vec3 p = c.GetTransform().Position();
        return {p.x, p.y};
    }

    /// The nearest ingredient of the zone landed inside its fence beyond the chef's collect
    /// area (which takes the ones in reach by itself), or none.
    DropObject* NearestDrop(const EnemyZone& zone) const {
        DropObject* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        const Box fence = Fence(zone);
        for (DropObject* drop : zone.GetWorld().FindAll<DropObject>()) {
            if (!drop->GetEntity().ActiveInHierarchy() || drop->Picked() || !drop->AllowMove() ||
                drop->DropId() != zone.IngredientId() || !fence.Contains(At(*drop)))
                continue;
            const float d = (At(*drop) - bot_.Chef()).Length();
            if (d > 0.9f && d < bestDistance) {
                best = drop;
                bestDistance = d;
            }
        }
        return best;
    }

    Enemy* NearestMonster(const EnemyZone& zone, const Enemy* skip) const {
        Enemy* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (Enemy* enemy : zone.Enemies()) {
            if (enemy == skip || enemy->IsDead() || !enemy->GetEntity().ActiveInHierarchy()) continue;
            const float d = (At(*enemy) - bot_.Chef()).Length();
            if (d < bestDistance) {
                best = enemy;
                bestDistance = d;
            }
        }
        return best;
    }

    PlaythroughBot& bot_;
};

}  // namespace quill::test
