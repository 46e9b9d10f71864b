#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/PlayerSkillData.h"
#include "game/combat/SkillNode.h"
#include "game/combat/SkillSaveData.h"
#include "game/core/SingletonComponent.h"

namespace quill {

class PlayerController;
class SkillTreeUI;

/// The chef's skill tree: which skills are Locked, Unlockable or Unlocked, the skill points to
/// spend on them, and the save of both in the preference store ("SkillTreeSaveData").
///
/// Skill points are earned in combat: one for every `killsPerSkillPoint` monsters killed, counted
/// on the observer topic "EnemyDead"; the count toward the next point is saved with the tree, so it
/// survives a restart. Unlocking a skill spends its `cost` in points.
///
/// It reads the save when it wakes and, at its start (once the scene has set the chef's stats),
/// puts every saved skill's modifier on the chef. A skill's modifier is on its stat once, however
/// often the tree is started or the skill unlocked.
class SkillTreeController : public SingletonComponent<SkillTreeController> {
  public:
    // --- Scene ---------------------------------------------------------------------------
    /// Every skill, in screen order (content/config/skills.json).
    std::vector<SkillNode> allSkills;
    /// Monsters to kill for one skill point.
    int killsPerSkillPoint = 25;
    /// The chef whose stats the skills raise; without one, the level chef's.
    PlayerController* player = nullptr;
    /// The screen to refresh when something changes; may be null.
    SkillTreeUI* skillTreeUI = nullptr;

    // --- Run-time state --------------------------------------------------------------------
    PlayerSkillData playerData;
    SkillSaveData skillSaveData;

    /// Reads "SkillTreeSaveData", or starts with an empty save. A stored text that cannot be read
    /// (or holds negative counts) is logged as an error naming the key and the field, kept under
    /// "SkillTreeSaveData.corrupt", and the tree starts empty.
    void LoadSkillSaveData();
    /// The runtime states anew from `allSkills` and the save; each saved skill's effect applied.
    void InitSkills();
    /// No prerequisites, or every one Unlocked (one missing from the tree fails).
    bool CanUnlock(const SkillNode& skill) const;
    /// The player's unlock: only an Unlockable skill whose cost the points cover. Spends the cost,
    /// then as `Unlock`. False, changing nothing, otherwise.
    bool UnlockSkill(const SkillNode& skill);
    /// Unlocked whatever its state: the effect applied, the tree and the screen refreshed, the id
    /// added to the save (once) and the save written.
    void Unlock(const SkillNode& skill);
    /// Every Locked skill that `CanUnlock` becomes Unlockable.
    void RefreshUnlockableSkills();
    /// Writes the save's JSON to "SkillTreeSaveData".
    void SaveSkillStreeData();

    /// The state of a skill; Locked for an id the tree does not have.
    SkillState StateOf(std::string_view skillId) const;
    /// The skill of `allSkills` with that id, or nullptr.
    const SkillNode* FindSkill(std::string_view skillId) const;
    int SkillPoint() const { return skillSaveData.skillPoint; }
    /// Monsters still to kill for the next skill point.
    int KillsToNextPoint() const;

    /// "EnemyDead": one more monster toward the next skill point.
    void OnEnemyDead(const std::any& data);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    PlayerController* Player() const;
    void ApplyEffect(const SkillNode& skill) const;
    void RefreshScreen() const;
    void RefreshChefLoad() const;
    void KeepDamagedSave(const std::string& text, const std::string& reason);

    /// A damaged save that could not be kept aside stays under its key: nothing is saved over it.
    bool savesHeld_ = false;
};

}  // namespace quill
