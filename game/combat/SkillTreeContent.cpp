/*
 * Turns the skill-tree JSON into checked SkillNode values in stages: the mapper fills plain
 * records, each record is checked and made into a node, and the prerequisites are then checked
 * across the finished list. One Checker is handed through the stages and keeps just the first
 * error, which also ends the loops. The prerequisite check relies on the earlier stage having
 * found the ids present and unique. The result is gathered in a local tree and moved to the caller
 * at the very end, so a failed load leaves the caller's tree alone.
 */
#include "game/combat/SkillTreeContent.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "game/core/ContentDir.h"

namespace quill {

namespace {

// Absent keys are told from present ones by values no file can hold: the mapper leaves a
// missing key's field as it was.
constexpr int kMissingInt = std::numeric_limits<int>::min();
// NaN equals nothing, itself included, so this one has to be tested with std::isnan and not with
// ==.
constexpr float kMissingFloat = std::numeric_limits<float>::quiet_NaN();

// The effect as plain text and a number, before its kind and modifier type are known to be valid.
// An absent string stays empty, which the checks report as missing.
struct EffectRecord {
    std::string kind;
    std::string statModifierType;
    float increaseValue = kMissingFloat;

    template <class V>
    void Fields(V& v) {
        v("kind", kind);
        v("statModifierType", statModifierType);
        v("increaseValue", increaseValue);
    }
};

struct NodeRecord {
    std::string skillId;
    // Optional, like maxLevel below: the default is itself a valid value, so an absent key passes
    // the range check.
    int levelRequired = 0;
    std::string skillName;
    std::string icon;
    // Required: the sentinel lets an absent cost be reported as missing, while a written 0 is
    // accepted.
    int cost = kMissingInt;
    int maxLevel = 1;
    std::vector<std::string> prerequisites;
    EffectRecord effect;

    template <class V>
    void Fields(V& v) {
        v("skillId", skillId);
        v("levelRequired", levelRequired);
        v("skillName", skillName);
        v("icon", icon);
        v("cost", cost);
        v("maxLevel", maxLevel);
        v("prerequisites", prerequisites);
        v("effect", effect);
    }
};

struct TreeRecord {
    int killsPerSkillPoint = kMissingInt;
    std::vector<NodeRecord> skills;

    template <class V>
    void Fields(V& v) {
        v("killsPerSkillPoint", killsPerSkillPoint);
        v("skills", skills);
    }
};

/// The first error met, as "file: field F: message".
class Checker {
  public:
    explicit Checker(const std::filesystem::path& file) : file_(file) {}

    bool Failed() const { return !error_.empty(); }
    engine::JsonResult Result() const { return {!Failed(), error_}; }
    // Later failures are dropped, so callers may go on checking after one and the message still
    // names the earliest field.
    void Fail(const std::string& field, const std::string& message) {
        if (!Failed()) error_ = file_.string() + ": field " + field + ": " + message;
    }
    // Both ends are allowed. The sentinel is tested first, since it would otherwise be reported as
    // a number out of range.
    void Range(const std::string& field, int value, int low, int high) {
        if (value == kMissingInt) return Fail(field, "missing");
        if (value < low || value > high) {
            Fail(field, "must be from " + std::to_string(low) + " to " + std::to_string(high) + ", got " +
                            std::to_string(value));
        }
    }

  private:
    // Held by reference: the path must outlive the checker, as the parameter of Load does.
    const std::filesystem::path& file_;
    std::string error_;
};

std::string At(size_t index) {
    return "skills[" + std::to_string(index) + "]";
}

/// The node made from a checked record: its effect built from the kind.
SkillNode MakeNode(const NodeRecord& record, Checker& check, const std::string& at) {
    SkillNode node;
    node.skillId = record.skillId;
    node.levelRequired = record.levelRequired;
    node.skillName = record.skillName;
    node.icon = record.icon;
    node.cost = record.cost;
    node.maxLevel = record.maxLevel;
    node.prerequisites = record.prerequisites;
    std::unique_ptr<SkillEffect> effect = SkillEffect::Create(record.effect.kind);
    // Without an effect there is nothing to fill in. The node goes back incomplete, and the
    // recorded failure keeps Load from handing it out.
    if (!effect) {
        check.Fail(at + ".effect.kind",
                   record.effect.kind.empty()
                       ? std::string("missing")
                       : "\"" + record.effect.kind + "\" is none of " + SkillEffect::KindNames());
        return node;
    }
    const std::string& type = record.effect.statModifierType;
    if (type == "Flat") {
        effect->statModifierType = StatModifierType::Flat;
    } else if (type == "Percent") {
        effect->statModifierType = StatModifierType::Percent;
    } else {
        check.Fail(at + ".effect.statModifierType",
                   type.empty() ? "missing" : "\"" + type + "\" is not Flat or Percent");
    }
    const float value = record.effect.increaseValue;
    // NaN is caught first because it compares false with both bounds and would slip through the
    // range test that follows.
    if (std::isnan(value)) {
        check.Fail(at + ".effect.increaseValue", "missing");
    } else if (value <= 0 || value > SkillTreeContent::kMaxIncrease) {
        check.Fail(at + ".effect.increaseValue", "must be above 0 and at most 1000");
    }
    // Also reached after a bad type or value; the failure already recorded keeps this node out of
    // the caller's tree.
    effect->increaseValue = value;
    node.effect = std::move(effect);
    return node;
}

void CheckNode(const NodeRecord& record, Checker& check, const std::string& at) {
    if (record.skillId.empty()) check.Fail(at + ".skillId", "missing");
    if (record.skillName.empty()) check.Fail(at + ".skillName", "missing");
    check.Range(at + ".cost", record.cost, 0, SkillTreeContent::kMaxCost);
    check.Range(at + ".levelRequired", record.levelRequired, 0, SkillTreeContent::kMaxLevel);
    check.Range(at + ".maxLevel", record.maxLevel, 1, SkillTreeContent::kMaxLevel);
}

/// Prerequisites name skills of the file, never the skill itself, and never lead back to it.
void CheckPrerequisites(const std::vector<SkillNode>& nodes, Checker& check) {
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < nodes.size(); ++i) index.emplace(nodes[i].skillId, i);
    // Every name is resolved before the walk starts, because index.at in the walk would throw on
    // an unknown id.
    for (size_t i = 0; i < nodes.size() && !check.Failed(); ++i) {
        for (size_t p = 0; p < nodes[i].prerequisites.size(); ++p) {
            const std::string& id = nodes[i].prerequisites[p];
            const std::string field = At(i) + ".prerequisites[" + std::to_string(p) + "]";
            if (!index.count(id)) return check.Fail(field, "\"" + id + "\" names no skill");
            if (id == nodes[i].skillId) return check.Fail(field, "a skill cannot need itself");
        }
    }
    // Depth-first walk; a node met again while its own walk is open closes a cycle.
    enum class Mark { New, Open, Done };
    // New is not yet visited, Open is on the current path, Done is fully explored without a cycle.
    // A Done node is not walked again, so a skill that several others need is explored once.
    std::vector<Mark> marks(nodes.size(), Mark::New);
    std::vector<size_t> path;
    // A lambda cannot name itself, so it receives itself as a parameter in order to recurse.
    auto walk = [&](auto& self, size_t n) -> bool {
        marks[n] = Mark::Open;
        path.push_back(n);
        for (const std::string& id : nodes[n].prerequisites) {
            const size_t next = index.at(id);
            if (marks[next] == Mark::Open) {
                std::string cycle;
                bool on = false;
                // The path may begin with skills that merely lead to the cycle, so the text starts
                // at the node met again. If a needs b, b needs c and c needs b, the path is a, b,
                // c and the message reads "b -> c -> b".
                for (size_t step : path) {
                    on = on || step == next;
                    if (on) cycle += nodes[step].skillId + " -> ";
                }
                check.Fail(At(n) + ".prerequisites", "a cycle: " + cycle + id);
                return false;
            }
            if (marks[next] == Mark::New && !self(self, next)) return false;
        }
        marks[n] = Mark::Done;
        path.pop_back();
        return true;
    };
    // One walk reaches just the skills its start depends on, so each node still New gets a walk of
    // its own.
    for (size_t i = 0; i < nodes.size() && !check.Failed(); ++i) {
        if (marks[i] == Mark::New) walk(walk, i);
    }
}

}  // namespace

std::filesystem::path SkillTreeContent::DefaultFile() {
    return ContentDir() / "config" / "skills.json";
}

engine::JsonResult SkillTreeContent::Load(const std::filesystem::path& file, SkillTreeContent& out) {
    TreeRecord record;
    if (engine::JsonResult result = engine::Json::ReadFile(file, record); !result) return result;
    Checker check(file);
    check.Range("killsPerSkillPoint", record.killsPerSkillPoint, 1, kMaxKillsPerSkillPoint);
    if (record.skills.empty()) check.Fail("skills", "missing or empty");

    SkillTreeContent read;
    read.killsPerSkillPoint = record.killsPerSkillPoint;
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < record.skills.size() && !check.Failed(); ++i) {
        const NodeRecord& node = record.skills[i];
        CheckNode(node, check, At(i));
        // emplace refuses an id already present and keeps its first index: the same id at 0 and 2
        // fails at skills[2] and the message points to skills[0].
        if (!check.Failed() && !seen.emplace(node.skillId, i).second) {
            check.Fail(At(i) + ".skillId",
                       "\"" + node.skillId + "\" is used by " + At(seen[node.skillId]) + " too");
        }
        read.skills.push_back(MakeNode(node, check, At(i)));
    }
    if (!check.Failed()) CheckPrerequisites(read.skills, check);
    if (check.Failed()) return check.Result();
    out = std::move(read);
    return {};
}

}  // namespace quill
