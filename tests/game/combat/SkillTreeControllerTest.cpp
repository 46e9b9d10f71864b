/*
 * Plays the skill tree through unlocking, earning points from kills, saving and restarting. The
 * fixture builds a world with a chef and a three-skill tree, and the save text in the world's
 * preferences is what links one run to the next. Tests set points directly in the save data,
 * unlock skills or send kill messages, then compare the tree's state, the saved JSON and the
 * modifiers on the chef's stats. `StartRun` replaces the world, so `player` and `tree` refer to
 * new objects after it.
 */
#include "game/combat/SkillTreeController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "game/combat/PlayerController.h"
#include "game/combat/SkillEffect.h"
#include "game/core/Constant.h"
#include "game/core/Observer.h"
#include "game/core/PreferenceService.h"
#include "game/core/ToppicName.h"
#include "game/factory/FactoryRunState.h"
#include "tests/support/TestWorld.h"

namespace quill::test {
namespace {

// The id doubles as the display name. The effect is filled in while a local pointer owns it and
// then handed to the node; `kind` has to be one that `SkillEffect::Create` knows, as the result is
// used at once.
SkillNode Node(const char* id, int cost, std::vector<std::string> prerequisites, std::string_view kind,
               StatModifierType type, float value) {
    SkillNode node;
    node.skillId = id;
    node.skillName = id;
    node.cost = cost;
    node.prerequisites = std::move(prerequisites);
    std::unique_ptr<SkillEffect> effect = SkillEffect::Create(kind);
    effect->statModifierType = type;
    effect->increaseValue = value;
    node.effect = std::move(effect);
    return node;
}

/// A run of the game as far as the skill tree goes: a chef and the tree over the world's
/// preferences. A restart is a fresh run with the preferences carried over.
class SkillTreeControllerTest : public ::testing::Test {
  protected:
    // Small enough to reach with a few notifications, and set on the tree in `StartRun`.
    static constexpr int kKillsPerPoint = 3;

    SkillTreeControllerTest() { StartRun(); }
    // The world goes first, as in `StartRun`, so no component of the run is still alive when the
    // state shared between runs is reset.
    ~SkillTreeControllerTest() override {
        world.reset();
        game::ResetFactoryRunState();
    }

    /// "bag" (+5 bag capacity, 1 point) and "speed" after it (+10 % speed, 2 points); "far" needs
    /// a skill the tree does not have.
    static std::vector<SkillNode> Skills() {
        // The list is copied into the vector, so `SkillNode` has to stay copyable, its effect
        // pointer included.
        return {Node("bag", 1, {}, "IncreaseBagCapacityEffect", StatModifierType::Flat, 5),
                Node("speed", 2, {"bag"}, "IncreaseMoveSpeedEffect", StatModifierType::Percent, 10),
                Node("far", 0, {"ghost"}, "IncreaseHpEffect", StatModifierType::Flat, 50)};
    }

    // The order matters: the old world ends, the shared state is reset, and the save is stored
    // before the tree exists to read it. An empty `save` leaves the preference unset, as in a
    // first run.
    void StartRun(const std::string& save = {}) {
        world.reset();
        game::ResetFactoryRunState();
        world = std::make_unique<TestWorld>();
        if (!save.empty()) Prefs().SetString(Constant::Pre_SkillTreeSaveData, save);
        player = &(*world)->CreateEntity("Chef").AddComponent<PlayerController>();
        engine::Entity& entity = (*world)->CreateEntity("SkillTree");
        // The entity stays off while the component gets its skills, threshold and player, so the
        // tree is not switched on half configured.
        entity.SetActive(false);
        tree = &entity.AddComponent<SkillTreeController>();
        tree->allSkills = Skills();
        tree->killsPerSkillPoint = kKillsPerPoint;
        tree->player = player;
        entity.SetActive(true);
        world->Tick();
    }
    // `Saved` returns a copy, made before `StartRun` destroys the world that holds the
    // preferences.
    void Restart() { StartRun(Saved()); }

    engine::Preferences& Prefs() { return PreferenceService::Of(world->Get()); }
    std::string Saved() { return Prefs().GetString(Constant::Pre_SkillTreeSaveData); }
    SkillSaveData SavedData() {
        SkillSaveData data;
        EXPECT_TRUE(engine::Json::Read(Saved(), data).ok) << Saved();
        return data;
    }
    // The id must be one from `Skills`, since the result is dereferenced unchecked.
    const SkillNode& Skill(const char* id) { return *tree->FindSkill(id); }
    static int FromSkill(const Stat& stat, const char* id) {
        int n = 0;
        // Adds 1 for each modifier whose source is this skill's; 2 would mean the skill was
        // applied twice.
        for (const StatModifier& mod : stat.modifiers) n += mod.Source == SkillEffect::Source(id);
        return n;
    }
    void Kill(int monsters) {
        // Kills reach the tree through the shared observer, one message per monster, and not
        // through a call on the tree.
        for (int i = 0; i < monsters; ++i) Observer::Instance().Notify(ToppicName::EnemyDead);
    }

    // Declared before `world`, so it is in place when the constructor starts the first run and
    // outlives the world on the way down.
    engine::CapturingLogSink log;
    std::unique_ptr<TestWorld> world;
    // Both are owned by entities of `world`.
    PlayerController* player = nullptr;
    SkillTreeController* tree = nullptr;
};

TEST_F(SkillTreeControllerTest, UnlockingASkillTwiceListsItOnceInTheSaveAndModifiesItsStatOnce) {
    tree->skillSaveData.skillPoint = 3;
    ASSERT_TRUE(tree->UnlockSkill(Skill("bag")));
    EXPECT_FALSE(tree->UnlockSkill(Skill("bag"))) << "no longer Unlockable";
    // Goes past the check that made `UnlockSkill` refuse, so `Unlock` itself has to cope with a
    // skill already held.
    tree->Unlock(Skill("bag"));
    // One payment only: 3 - 1 = 2 points, though unlocking was tried three times.
    EXPECT_EQ(Saved(), R"({"skillPoint":2,"ls_skillNoteUnlocked":["bag"],"enemyKilled":0})");
    EXPECT_EQ(FromSkill(player->bagCapacity, "bag"), 1);
    EXPECT_FLOAT_EQ(player->bagCapacity.Value(), 25);
}

TEST_F(SkillTreeControllerTest, ASavedSkillIsOnItsStatOnceAfterARestart) {
    tree->skillSaveData.skillPoint = 3;
    ASSERT_TRUE(tree->UnlockSkill(Skill("bag")));
    ASSERT_TRUE(tree->UnlockSkill(Skill("speed")));
    Restart();
    EXPECT_EQ(tree->StateOf("bag"), SkillState::Unlocked);
    EXPECT_EQ(tree->StateOf("speed"), SkillState::Unlocked);
    // The spending was saved too: 3 - 1 - 2 = 0.
    EXPECT_EQ(tree->SkillPoint(), 0);
    EXPECT_EQ(FromSkill(player->bagCapacity, "bag"), 1);
    EXPECT_EQ(FromSkill(player->moveSpeed, "speed"), 1);
    EXPECT_FLOAT_EQ(player->bagCapacity.Value(), 25);

    // The tree switched off and on, and its skills set up again, still leaves one each.
    tree->GetEntity().SetActive(false);
    tree->GetEntity().SetActive(true);
    tree->InitSkills();
    EXPECT_EQ(FromSkill(player->bagCapacity, "bag"), 1);
    EXPECT_EQ(FromSkill(player->moveSpeed, "speed"), 1);
}

TEST_F(SkillTreeControllerTest, ASkillWithAnUnmetPrerequisiteCannotBeUnlocked) {
    tree->skillSaveData.skillPoint = 10;
    EXPECT_EQ(tree->StateOf("bag"), SkillState::Unlockable);
    EXPECT_EQ(tree->StateOf("speed"), SkillState::Locked);
    EXPECT_FALSE(tree->UnlockSkill(Skill("speed")));
    EXPECT_EQ(tree->SkillPoint(), 10);
    // The refusal comes before the effect is applied, so the stat has no modifier at all.
    EXPECT_TRUE(player->moveSpeed.modifiers.empty());

    ASSERT_TRUE(tree->UnlockSkill(Skill("bag")));
    EXPECT_EQ(tree->StateOf("speed"), SkillState::Unlockable);
    EXPECT_TRUE(tree->UnlockSkill(Skill("speed")));
    // Its prerequisite is not in the tree: locked for good, though it costs nothing.
    EXPECT_EQ(tree->StateOf("far"), SkillState::Locked);
    // 10 - 1 - 2 = 7 points are left, so a lack of points cannot be the reason for this refusal.
    EXPECT_FALSE(tree->UnlockSkill(Skill("far")));
    EXPECT_EQ(FromSkill(player->hp, "far"), 0);
}

TEST_F(SkillTreeControllerTest, NotEnoughPointsRefusesAndChangesNothing) {
    tree->skillSaveData.skillPoint = 1;
    ASSERT_TRUE(tree->UnlockSkill(Skill("bag")));
    EXPECT_FALSE(tree->UnlockSkill(Skill("speed"))) << "costs 2 of the 0 left";
    // Unlockable means that the prerequisites are met, not that the skill can be paid for.
    EXPECT_EQ(tree->StateOf("speed"), SkillState::Unlockable);
    EXPECT_TRUE(player->moveSpeed.modifiers.empty());
    EXPECT_EQ(SavedData().ls_skillNoteUnlocked, std::vector<std::string>{"bag"});
}

TEST_F(SkillTreeControllerTest, EveryThirdMonsterKilledEarnsAPointAndTheCountSurvivesARestart) {
    Kill(2);
    EXPECT_EQ(tree->SkillPoint(), 0);
    EXPECT_EQ(tree->KillsToNextPoint(), 1);
    Restart();
    EXPECT_EQ(tree->KillsToNextPoint(), 1);
    Kill(1);
    EXPECT_EQ(tree->SkillPoint(), 1);
    // The count starts over once a point is earned: two kills before the restart and one after
    // make three, and the next point is a full three away.
    EXPECT_EQ(tree->KillsToNextPoint(), kKillsPerPoint);
    // Six more kills earn two points on top of the first; the restart then shows that points from
    // kills are saved without any unlock.
    Kill(kKillsPerPoint * 2);
    Restart();
    EXPECT_EQ(tree->SkillPoint(), 3);
}

TEST_F(SkillTreeControllerTest, ADamagedSaveIsKeptAsideAndTheTreeStartsEmpty) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The last two rows are well-formed JSON with a negative number. They are refused as a whole,
    // so the valid `skillPoint` of 1 beside the bad `enemyKilled` is not taken over.
    const Case cases[] = {
        {"{\"skillPoint\": 2,", "line 1"},
        {R"({"skillPoint": "two"})", "skillPoint"},
        {R"({"skillPoint": 1, "ls_skillNoteUnlocked": "bag"})", "ls_skillNoteUnlocked"},
        {R"({"skillPoint": -4, "ls_skillNoteUnlocked": ["bag"]})", "skillPoint"},
        {R"({"skillPoint": 1, "enemyKilled": -1})", "enemyKilled"},
    };
    for (const Case& c : cases) {
        // Empties the log before the new run, so a line from the previous row cannot pass for this
        // row's error.
        log.Clear();
        StartRun(c.text);
        ASSERT_FALSE(log.Lines().empty()) << c.text;
        const std::string& error = log.Lines().back().message;
        // Each damaged save under a key of its own, named in the error.
        const std::string marker = "kept as ";
        const size_t at = error.find(marker);
        ASSERT_NE(at, std::string::npos) << error;
        // Takes the text between the marker and the next space. Without a space the length is far
        // too large and `substr` stops at the end of the message.
        const std::string key =
            error.substr(at + marker.size(), error.find(' ', at + marker.size()) - at - marker.size());
        // `rfind` with position 0 can match only at the start, so this is a prefix test; the rest
        // of the key may vary.
        EXPECT_EQ(key.rfind(Constant::Pre_SkillTreeSaveDataCorrupt, 0), 0u) << key;
        EXPECT_EQ(Prefs().GetString(key), c.text);
        EXPECT_NE(error.find("SkillTreeSaveData"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_EQ(tree->SkillPoint(), 0);
        EXPECT_EQ(tree->StateOf("bag"), SkillState::Unlockable);
        EXPECT_TRUE(player->bagCapacity.modifiers.empty());
    }
}

TEST_F(SkillTreeControllerTest, SavedIdsTheTreeNoLongerHasAreKept) {
    StartRun(R"({"skillPoint":1,"ls_skillNoteUnlocked":["old","bag"],"enemyKilled":0})");
    EXPECT_EQ(tree->StateOf("bag"), SkillState::Unlocked);
    EXPECT_FALSE(tree->UnlockSkill(Skill("speed"))) << "2 points wanted, 1 held";
    // One point more makes exactly the cost of "speed", whose prerequisite "bag" came from the
    // save.
    tree->skillSaveData.skillPoint = 2;
    ASSERT_TRUE(tree->UnlockSkill(Skill("speed")));
    // The unknown "old" outlives a rewrite of the save, and the order is kept with the new id at
    // the end.
    EXPECT_EQ(SavedData().ls_skillNoteUnlocked, (std::vector<std::string>{"old", "bag", "speed"}));
}

}  // namespace
}  // namespace quill::test
