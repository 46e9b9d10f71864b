/*
 * Kills monsters whose kinds carry chosen drop texts and checks which drops appear, when, and
 * where they land. Monster arms a kind and spawns the first monster, the chef is brought into the
 * zone, and KillAndWatch deals the fatal hit and records new drops frame by frame. Ingredient
 * drops come from dropAmount one after another, while specialDrop yields at most one extra through
 * a single roll. Special choices are read back from the log, the target's buffs and the notice
 * sound.
 */
#include "game/combat/CombatManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/combat/DropObject.h"
#include "tests/game/combat/MonsterFixture.h"

namespace quill {
namespace {

using GameEnum::UISoundType;
using test::MonsterFixture;

/// Kills monsters of a kind with the drop texts a test sets and watches the drops that come out.
class CombatManagerTest : public MonsterFixture {
  protected:
    // The time is the game time of the frame in which the drop was first seen, so it is exact to
    // one frame.
    struct Spawned {
        DropObject* drop;
        double at;
    };

    CombatManagerTest() {
        // The chef picks nothing up here: the drops stay where they land.
        collectArea->GetEntity().SetActive(false);
    }

    // The ingredient id is fixed at 2, which is why the tests count drops named Ing_2. An empty
    // specialDrop means no special entries.
    Enemy& Monster(const char* dropAmount, const char* specialDrop) {
        EnemyDatabase kind = Kind(EnemyBehaviorType::Neutral);
        kind.dropAmount = dropAmount;
        kind.specialDrop = specialDrop;
        kind.IngredientID_ = 2;
        Enemy& enemy = FirstMonster(kind);
        world.Tick();  // the combat manager joins the topic when it starts
        return enemy;
    }

    /// Kills `enemy` at `at` and ticks `seconds`, noting every drop the pools hand out.
    std::vector<Spawned> KillAndWatch(Enemy& enemy, engine::Vec3 at, double seconds) {
        enemy.GetTransform().SetPosition(at);
        // Drops left by earlier kills stay on the ground, so they are put in the set first and not
        // counted for this kill.
        std::set<DropObject*> before = Out();
        std::vector<Spawned> spawned;
        auto note = [&] {
            for (DropObject* drop : Out()) {
                // The insert succeeds only on the first sighting, so a drop that stays out for
                // many frames is noted once, with its earliest time.
                if (before.insert(drop).second) spawned.push_back({drop, W().GetTime().GameTime()});
            }
        };
        enemy.TakeDamage(1e6f);
        // Noting before any tick catches a drop made inside TakeDamage itself, stamped with the
        // time of the kill.
        note();
        const double end = W().GetTime().GameTime() + seconds;
        while (W().GetTime().GameTime() < end) {
            world.Tick();
            note();
        }
        return spawned;
    }

    // Pooled drops still exist while inactive, so only active drops that have not been picked
    // count as out.
    std::set<DropObject*> Out() {
        std::set<DropObject*> out;
        for (DropObject* drop : W().FindAll<DropObject>()) {
            if (drop->GetEntity().ActiveInHierarchy() && !drop->Picked()) out.insert(drop);
        }
        return out;
    }

    static int Count(const std::vector<Spawned>& drops, const std::string& id) {
        int n = 0;
        for (const Spawned& s : drops) n += s.drop->DropId() == id ? 1 : 0;
        return n;
    }
};

// The upper number of the text is exclusive: 3-6 gives 3, 4 or 5, never 6.
TEST_F(CombatManagerTest, ADropAmountOfThreeToSixGivesThreeToFiveIngredientDropsATenthOfASecondApart) {
    Enemy& enemy = Monster("3-6", "");
    EnterZone();
    std::set<int> counts;
    // Repeated kills give each of the three counts ample chance to turn up, as the comparison
    // after the loop demands.
    for (int kill = 0; kill < 24; ++kill) {
        Enemy* next = Zone().Enemies().empty() ? Zone().SpawnNormal() : Zone().Enemies().front();
        // Five drops 0.1 s apart span 0.4 s, so 0.7 s sees the last one and shows that no sixth
        // follows.
        const std::vector<Spawned> drops = KillAndWatch(kill == 0 ? enemy : *next, kZoneCentre, 0.7);
        const int n = static_cast<int>(drops.size());
        counts.insert(n);
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 5);
        EXPECT_EQ(Count(drops, "Ing_2"), n) << "the kind's ingredient id";
        for (size_t i = 1; i < drops.size(); ++i) {
            EXPECT_NEAR(drops[i].at - drops[i - 1].at, 0.1, test::TestWorld::kFrame + 1e-6) << i;
        }
    }
    EXPECT_EQ(counts, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(combat->RunningSequences(), 0);
    EXPECT_FALSE(log.Contains("Drop ")) << "no special drop without entries";
}

// Equal numbers are the exception to the exclusive upper end: 2-2 gives two drops, not none.
TEST_F(CombatManagerTest, TheFirstDropComesAtOnceAndAnEqualMinAndMaxGivesExactlyThatMany) {
    Enemy& enemy = Monster("2-2", "");
    EnterZone();
    const double killedAt = W().GetTime().GameTime();
    const std::vector<Spawned> drops = KillAndWatch(enemy, kZoneCentre, 0.5);
    ASSERT_EQ(drops.size(), 2u);
    // The game time has not moved since the kill, so exact equality holds only if the first drop
    // is made without waiting a frame.
    EXPECT_DOUBLE_EQ(drops[0].at, killedAt);
}

TEST_F(CombatManagerTest, DropsFlyTowardTheChefAndTowardTheZoneCentreOnceTheChefHasLeft) {
    Enemy& enemy = Monster("5-5", "");
    // The chef stands inside, straight below where the monster dies; the zone's centre is to the
    // monster's left. Toward the chef a drop lands well below; toward the centre, to the left.
    const engine::Vec3 deathAt = kZoneCentre + engine::Vec3(1, 0, 0);
    // Sharing the monster's x makes the throw toward the chef point straight down, so the two aims
    // differ by a right angle and cannot be confused.
    MoveChef(kZoneCentre + engine::Vec3(1, -2.2f, 0));
    StepPhysics();
    ASSERT_EQ(chef->CurrentFarmZoneID(), 1);
    enemy.GetTransform().SetPosition(deathAt);
    std::vector<DropObject*> spawned;
    std::set<DropObject*> seen = Out();
    enemy.TakeDamage(1e6f);
    for (int frame = 0; frame < 140; ++frame) {
        // At 70 frames a second, frame 10 is about 0.14 s after the kill, between the drops at 0.1
        // s and 0.2 s. The aim must therefore be chosen anew for each drop.
        if (frame == 10) StepOff();  // after the second drop, before the third
        for (DropObject* drop : Out()) {
            if (seen.insert(drop).second) spawned.push_back(drop);
        }
        world.Tick();
    }
    ASSERT_EQ(spawned.size(), 5u);
    for (size_t i = 0; i < spawned.size(); ++i) {
        ASSERT_TRUE(spawned[i]->AllowMove()) << "landed";
        const engine::Vec3 d = spawned[i]->GetTransform().Position() - deathAt;
        // Drops 0 and 1 were thrown while the chef was inside; 2 to 4 came after it left. The
        // bounds are loose because a landing can turn up to thirty degrees off its direction.
        if (i < 2) {
            EXPECT_LT(d.y, -0.9f) << i << ": toward the chef";
        } else {
            EXPECT_LT(d.x, -0.6f) << i << ": toward the zone's centre";
            EXPECT_GT(d.y, -0.8f) << i;
        }
    }
}

struct SpecialCase {
    const char* specialDrop;
    const char* logLine;  ///< nullptr: nothing chosen
    const char* dropId;   ///< the special drop spawned, or nullptr
    int damageBuffs, speedBuffs, notices;
};

class CombatManagerSpecialTest : public CombatManagerTest,
                                 public ::testing::WithParamInterface<SpecialCase> {};

// The rates in the table are 0 or 100, so the outcome does not depend on the random roll.
TEST_P(CombatManagerSpecialTest, OneRollChoosesAtMostOneSpecialDrop) {
    const SpecialCase& c = GetParam();
    Enemy& enemy = Monster("1-1", c.specialDrop);
    EnterZone();
    const std::vector<Spawned> drops = KillAndWatch(enemy, kZoneCentre, 0.4);
    if (c.logLine) {
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.logLine), 1) << c.logLine;
    } else {
        EXPECT_FALSE(log.Contains("Drop "));
    }
    EXPECT_EQ(Count(drops, "Ing_2"), 1);
    // One ingredient comes from 1-1, plus the special drop if the row names one: the Diamond_5_100
    // row expects 2.
    EXPECT_EQ(static_cast<int>(drops.size()), 1 + (c.dropId ? 1 : 0));
    if (c.dropId) {
        EXPECT_EQ(Count(drops, c.dropId), 1);
    }
    EXPECT_EQ(static_cast<int>(target->damageBuffs.size()), c.damageBuffs);
    EXPECT_EQ(static_cast<int>(target->speedBuffs.size()), c.speedBuffs);
    for (const auto& buff : target->damageBuffs) EXPECT_FLOAT_EQ(buff.seconds, 60);
    EXPECT_EQ(audio->Count(UISoundType::NotiSound), c.notices);
}

// An entry can be chosen and logged yet give nothing, as with the zero amount of Money and the
// unknown kind Gold; those rows expect no notice. In the two-entry row the first has rate 0, so
// the roll falls through to BuffMs. Buffs are applied to the target and leave no drop on the
// ground.
INSTANTIATE_TEST_SUITE_P(
    Rolls, CombatManagerSpecialTest,
    ::testing::Values(SpecialCase{"", nullptr, nullptr, 0, 0, 0},
                      SpecialCase{"Diamond_5_0", nullptr, nullptr, 0, 0, 0},
                      SpecialCase{"Diamond_5_100", "Drop Diamond+ Amount 5+ Rate 100", "Diamond_5", 0, 0, 1},
                      SpecialCase{"Money_0_100", "Drop Money+ Amount 0+ Rate 100", nullptr, 0, 0, 0},
                      SpecialCase{"BuffAtk_20_100", "Drop BuffAtk+ Amount 20+ Rate 100", nullptr, 1, 0, 1},
                      SpecialCase{"Diamond_2_0,BuffMs_15_100", "Drop BuffMs+ Amount 15+ Rate 100", nullptr, 0,
                                  1, 1},
                      SpecialCase{"Gold_3_100", "Drop Gold+ Amount 3+ Rate 100", nullptr, 0, 0, 0}));

TEST_F(CombatManagerTest, AMalformedDropTextIsLoggedAndEndsThatMonstersDrops) {
    Enemy& enemy = Monster("3-x", "Diamond_5_100");
    EnterZone();
    // The special text is valid and certain, yet nothing drops: the bad amount ends the sequence
    // before the special roll.
    EXPECT_TRUE(KillAndWatch(enemy, kZoneCentre, 0.5).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "field dropAmount"), 1);
    EXPECT_FALSE(log.Contains("Drop Diamond"));

    // A broken special entry: the ingredient drops come, the roll stops at the broken entry.
    EnemyDatabase kind = *Zone().NormalEnemy();
    kind.dropAmount = "1-1";
    // Money_5_100 could not miss if it were reached, so its absence from the log shows that the
    // roll stopped at the entry before it.
    kind.specialDrop = "Diamond_x_50,Money_5_100";
    // The changed kind must be armed before the next spawn, so that the new monster carries it.
    Arm(kind);
    Enemy* next = Zone().SpawnNormal();
    const std::vector<Spawned> drops = KillAndWatch(*next, kZoneCentre, 0.5);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "field specialDrop"), 1);
    EXPECT_FALSE(log.Contains("Drop Money"));
}

}  // namespace
}  // namespace quill
