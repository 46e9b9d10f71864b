/*
 * Loads the skill tree from the shipped JSON file and from broken texts, and checks what comes
 * back. `Tree` wraps one skill under test behind a valid one, so a row spells out little more than
 * its own mistake. The failing loads are held to one contract: the error names the file and the
 * exact field path, and the tree passed in stays as it was. A last test covers prerequisites that
 * form a loop.
 */
#include "game/combat/SkillTreeContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/combat/PlayerController.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

TEST(SkillTreeContentTest, ShippedTreeLoadsWithEveryKindOfEffect) {
    SkillTreeContent tree;
    const engine::JsonResult result = SkillTreeContent::Load(SkillTreeContent::DefaultFile(), tree);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(tree.killsPerSkillPoint, 25);
    std::set<std::string> stats;
    PlayerController player;
    for (const SkillNode& skill : tree.skills) {
        // An assertion that stops the test, because the lines below go through the effect.
        ASSERT_TRUE(skill.effect) << skill.skillId;
        stats.insert(skill.effect->StatName());
        // Compares two truths, so it fails both ways: when a bag capacity effect changes some
        // other stat, and when an effect of another name changes the bag capacity.
        EXPECT_EQ(&skill.effect->TargetStat(player) == &player.bagCapacity,
                  std::string(skill.effect->StatName()) == "bag capacity");
    }
    // The set drops repeated names, so this counts distinct stats and not skills; two hp skills
    // add one entry.
    EXPECT_EQ(stats.size(), 6u);
}

/// One skill that `skill` replaces the fields of (JSON members without braces), after a valid first.
std::string Tree(const std::string& skill, const std::string& head = R"("killsPerSkillPoint": 25)") {
    // The given members land in the second object, so faults in them are reported under
    // `skills[1]`. `head` takes the place of the top-level member, which lets a row spoil or leave
    // out `killsPerSkillPoint`.
    return "{" + head + R"(, "skills": [
        {"skillId": "a", "skillName": "A", "cost": 1,
         "effect": {"kind": "IncreaseHpEffect", "statModifierType": "Flat", "increaseValue": 5}},
        {)" +
           skill + "}]}";
}

// A valid effect without a trailing comma, so it goes last in the member list. Rows that test
// another field add it to keep that field the only fault.
const std::string kEffect =
    R"("effect": {"kind": "IncreaseDamageEffect", "statModifierType": "Percent", "increaseValue": 10})";

TEST(SkillTreeContentTest, BadFilesNameTheFileAndTheFieldAndChangeNothing) {
    const fs::path file =
        fs::temp_directory_path() /
        ("quill_skills_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    struct Case {
        std::string text;
        const char* field;
    };
    // Ends in a comma so that further members can follow directly: `named` + `"cost": -1, ` +
    // `kEffect` is a complete skill whose only fault is its cost.
    const std::string named = R"("skillId": "b", "skillName": "B", )";
    // An id used twice is blamed on the later skill, hence `skills[1].skillId` for the second "a".
    // A prerequisite is refused both when no skill has that id ("ghost") and when it is the skill
    // itself ("b"), and the path then carries the index within the list.
    const Case cases[] = {
        {"{ not json", "line 1"},
        {Tree(named + R"("cost": 1, )" + kEffect, R"("killsPerSkillPoint": 0)"), "killsPerSkillPoint"},
        {Tree(named + R"("cost": 1, )" + kEffect, R"("other": 1)"), "killsPerSkillPoint"},
        {R"({"killsPerSkillPoint": 25, "skills": []})", "skills"},
        {Tree(R"("skillName": "B", "cost": 1, )" + kEffect), "skills[1].skillId"},
        {Tree(R"("skillId": "a", "skillName": "B", "cost": 1, )" + kEffect), "skills[1].skillId"},
        {Tree(R"("skillId": "b", "cost": 1, )" + kEffect), "skills[1].skillName"},
        {Tree(named + kEffect), "skills[1].cost"},
        {Tree(named + R"("cost": -1, )" + kEffect), "skills[1].cost"},
        {Tree(named + R"("cost": 1.5, )" + kEffect), "skills[1].cost"},
        {Tree(named + R"("cost": 1, "maxLevel": 0, )" + kEffect), "skills[1].maxLevel"},
        {Tree(named + R"("cost": 1, "levelRequired": -3, )" + kEffect), "skills[1].levelRequired"},
        {Tree(named + R"("cost": 1)"), "skills[1].effect.kind"},
        {Tree(
             named +
             R"("cost": 1, "effect": {"kind": "IncreaseLuckEffect", "statModifierType": "Flat", "increaseValue": 1})"),
         "skills[1].effect.kind"},
        {Tree(
             named +
             R"("cost": 1, "effect": {"kind": "IncreaseHpEffect", "statModifierType": "Double", "increaseValue": 1})"),
         "skills[1].effect.statModifierType"},
        {Tree(
             named +
             R"("cost": 1, "effect": {"kind": "IncreaseHpEffect", "statModifierType": "Flat", "increaseValue": 0})"),
         "skills[1].effect.increaseValue"},
        {Tree(named + R"("cost": 1, "effect": {"kind": "IncreaseHpEffect", "statModifierType": "Flat"})"),
         "skills[1].effect.increaseValue"},
        {Tree(named + R"("cost": 1, "prerequisites": ["ghost"], )" + kEffect), "skills[1].prerequisites[0]"},
        {Tree(named + R"("cost": 1, "prerequisites": ["b"], )" + kEffect), "skills[1].prerequisites[0]"},
        {Tree(named + R"("cost": 1, "prerequisites": "a", )" + kEffect), "skills[1].prerequisites"},
    };
    for (const Case& c : cases) {
        std::ofstream(file) << c.text;
        SkillTreeContent tree;
        // A value found in none of the texts, so a header written before the skills are checked
        // would be noticed.
        tree.killsPerSkillPoint = 7;
        const engine::JsonResult result = SkillTreeContent::Load(file, tree);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << c.field << " in: " << result.error;
        EXPECT_EQ(tree.killsPerSkillPoint, 7);
        // Most rows hold a valid skill "a" ahead of the faulty one; it must not be left behind in
        // the tree either.
        EXPECT_TRUE(tree.skills.empty());
    }
    fs::remove(file);
}

TEST(SkillTreeContentTest, PrerequisitesThatLeadBackToASkillAreACycle) {
    const fs::path file =
        fs::temp_directory_path() /
        ("quill_skills_cycle_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    // Here a needs c, c needs b and b needs a. Skill d needs a but nothing needs d, so it leads
    // into the loop without being part of it.
    std::ofstream(file) << R"({"killsPerSkillPoint": 25, "skills": [
        {"skillId": "a", "skillName": "A", "cost": 1, "prerequisites": ["c"], )" +
                               kEffect + R"(},
        {"skillId": "b", "skillName": "B", "cost": 1, "prerequisites": ["a"], )" +
                               kEffect + R"(},
        {"skillId": "c", "skillName": "C", "cost": 1, "prerequisites": ["b"], )" +
                               kEffect + R"(},
        {"skillId": "d", "skillName": "D", "cost": 1, "prerequisites": ["a"], )" +
                               kEffect + R"(}]})";
    SkillTreeContent tree;
    const engine::JsonResult result = SkillTreeContent::Load(file, tree);
    EXPECT_FALSE(result.ok);
    // The chain follows the prerequisites from each skill to the one it needs and repeats the
    // first id at the end; d does not appear in it.
    EXPECT_NE(result.error.find("a cycle: a -> c -> b -> a"), std::string::npos) << result.error;
    fs::remove(file);
}

}  // namespace
}  // namespace quill
