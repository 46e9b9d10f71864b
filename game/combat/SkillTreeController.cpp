/*
 * Moves skills through their states and keeps the save, the chef's stats and the screen in step.
 * Awake reads the save and Start builds the runtime map from allSkills and that save, so they must
 * run in this order. After that, a kill raises the counter and perhaps the points, while an unlock
 * applies an effect and may open further skills; both end by writing the save and refreshing the
 * screen. The points and unlocked ids live in skillSaveData; playerData is derived from it and can
 * be rebuilt.
 */
#include "game/combat/SkillTreeController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "game/combat/PlayerController.h"
#include "game/combat/SkillTreeUI.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/DateTime.h"
#include "game/core/Observer.h"
#include "game/core/PreferenceService.h"
#include "game/core/ToppicName.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

// --- Save ------------------------------------------------------------------------------------

void SkillTreeController::LoadSkillSaveData() {
    // Reset first, so that each early return below leaves an empty save in place.
    skillSaveData = SkillSaveData{};
    engine::Preferences& prefs = PreferenceService::Of(GetWorld());
    if (!prefs.Has(Constant::Pre_SkillTreeSaveData)) return;
    const std::string text = prefs.GetString(Constant::Pre_SkillTreeSaveData);
    // Read into a local, so text that fails halfway or holds a negative count leaves no partial
    // values in skillSaveData.
    SkillSaveData read;
    if (const engine::JsonResult result = engine::Json::Read(text, read); !result) {
        return KeepDamagedSave(text, result.error);
    }
    if (read.skillPoint < 0) return KeepDamagedSave(text, "field skillPoint: must not be negative");
    if (read.enemyKilled < 0) return KeepDamagedSave(text, "field enemyKilled: must not be negative");
    skillSaveData = std::move(read);
}

void SkillTreeController::KeepDamagedSave(const std::string& text, const std::string& reason) {
    engine::Preferences& prefs = PreferenceService::Of(GetWorld());
    // Every damaged save gets a key of its own, so an earlier one is never written over.
    const std::string aside =
        DataManager::FreeAsideKey(prefs, Constant::Pre_SkillTreeSaveDataCorrupt, DateTime::Now());
    if (!prefs.SetString(aside, text)) {
        // Not kept aside: the damaged text stays where it is, and this run saves no skills over it.
        savesHeld_ = true;
        engine::Log::Error(
            std::string("The saved skill tree (") + Constant::Pre_SkillTreeSaveData +
            ") could not be read and could not be kept aside; it stays as it is, the tree starts "
            "empty and is not saved this run: " +
            reason);
        return;
    }
    engine::Log::Error(std::string("The saved skill tree (") + Constant::Pre_SkillTreeSaveData +
                       ") could not be read; it is kept as " + aside +
                       " and the tree starts empty: " + reason);
}

void SkillTreeController::SaveSkillStreeData() {
    // The damaged text exists only under this key, and a write would replace it.
    if (savesHeld_) return;
    PreferenceService::Of(GetWorld())
        .SetString(Constant::Pre_SkillTreeSaveData, engine::Json::Write(skillSaveData));
}

// --- The tree --------------------------------------------------------------------------------

void SkillTreeController::InitSkills() {
    playerData = PlayerSkillData{};
    for (const SkillNode& skill : allSkills) {
        const bool unlocked = skillSaveData.skillIsUnlocked(skill.skillId);
        playerData.skills[skill.skillId] =
            SkillRuntimeState{skill, unlocked ? SkillState::Unlocked : SkillState::Locked};
    }
    // A second pass, because StateOf reads the map filled above. A saved id that is not in
    // allSkills is met by neither loop: it has no effect here but stays in the save.
    for (const SkillNode& skill : allSkills) {
        if (StateOf(skill.skillId) == SkillState::Unlocked) ApplyEffect(skill);
    }
    // Must follow the loops above: CanUnlock looks at the Unlocked states they set.
    RefreshUnlockableSkills();
    RefreshChefLoad();
}

bool SkillTreeController::CanUnlock(const SkillNode& skill) const {
    for (const std::string& id : skill.prerequisites) {
        const auto it = playerData.skills.find(id);
        if (it == playerData.skills.end() || it->second.state != SkillState::Unlocked) return false;
    }
    return true;
}

void SkillTreeController::RefreshUnlockableSkills() {
    // One pass is enough in any order: Unlockable does not satisfy a prerequisite, so a change
    // made here cannot open another skill.
    for (auto& [id, runtime] : playerData.skills) {
        if (runtime.state == SkillState::Locked && CanUnlock(runtime.skill))
            runtime.state = SkillState::Unlockable;
    }
}

bool SkillTreeController::UnlockSkill(const SkillNode& skill) {
    // StateOf answers Locked for an unknown id, so a skill outside the tree is refused here too.
    if (StateOf(skill.skillId) != SkillState::Unlockable) return false;
    // Exactly the cost is enough: 3 points buy a skill of cost 3 and leave 0.
    if (skillSaveData.skillPoint < skill.cost) return false;
    // Taken before Unlock, which writes the save, so the lower count and the new id go out in the
    // same write.
    skillSaveData.skillPoint -= skill.cost;
    Unlock(skill);
    return true;
}

void SkillTreeController::Unlock(const SkillNode& skill) {
    const auto it = playerData.skills.find(skill.skillId);
    // Set before RefreshUnlockableSkills runs below, or the skills waiting on this one would stay
    // Locked.
    if (it != playerData.skills.end()) it->second.state = SkillState::Unlocked;
    ApplyEffect(skill);
    RefreshChefLoad();
    RefreshUnlockableSkills();
    skillSaveData.AddSkillUnlock(skill.skillId);
    SaveSkillStreeData();
    RefreshScreen();
}

SkillState SkillTreeController::StateOf(std::string_view skillId) const {
    const auto it = playerData.skills.find(std::string(skillId));
    return it == playerData.skills.end() ? SkillState::Locked : it->second.state;
}

// The pointer leads into allSkills and must not be kept across a change to that vector.
const SkillNode* SkillTreeController::FindSkill(std::string_view skillId) const {
    for (const SkillNode& skill : allSkills) {
        if (skill.skillId == skillId) return &skill;
    }
    return nullptr;
}

// --- Skill points ----------------------------------------------------------------------------

int SkillTreeController::KillsToNextPoint() const {
    // A save counted toward a larger number than the content now asks: the next kill earns it.
    return std::max(1, killsPerSkillPoint - skillSaveData.enemyKilled);
}

void SkillTreeController::OnEnemyDead(const std::any&) {
    ++skillSaveData.enemyKilled;
    // With 25 kills per point, the 25th resets the count to 0 and adds a point. The test is >=
    // because a save may already stand above the content's number: 40 saved kills against 25 earn
    // one point at the next kill, and the surplus is dropped.
    if (skillSaveData.enemyKilled >= killsPerSkillPoint) {
        skillSaveData.enemyKilled = 0;
        ++skillSaveData.skillPoint;
    }
    SaveSkillStreeData();
    RefreshScreen();
}

// --- Lifecycle -------------------------------------------------------------------------------

void SkillTreeController::Awake() {
    LoadSkillSaveData();
}

void SkillTreeController::Start() {
    InitSkills();
    RefreshScreen();
}

void SkillTreeController::OnEnable() {
    Observer::Instance().AddObserver(ToppicName::EnemyDead,
                                     CallBackObserver(*this, &SkillTreeController::OnEnemyDead));
}

void SkillTreeController::OnDisable() {
    Observer::Instance().RemoveObserver(ToppicName::EnemyDead,
                                        CallBackObserver(*this, &SkillTreeController::OnEnemyDead));
}

PlayerController* SkillTreeController::Player() const {
    // An assigned player wins. Otherwise the level chef is looked up on each call and not
    // remembered, so one that appears later is found. The result is null while the zone
    // controller, the chef or its PlayerController is absent.
    if (player) return player;
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    return chef ? chef->GetEntity().GetComponent<PlayerController>() : nullptr;
}

void SkillTreeController::ApplyEffect(const SkillNode& skill) const {
    PlayerController* target = Player();
    // Without a chef or an effect nothing is applied; the skill's state and the save are handled
    // by the callers and do not depend on it.
    if (target && skill.effect) skill.effect->Apply(*target, skill.skillId);
}

void SkillTreeController::RefreshChefLoad() const {
    // The load text over the chef shows the bag capacity, which a skill may just have raised.
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    // When the assigned player is not the level chef, that chef's capacity was not what the skill
    // raised, so its text is left alone.
    if (chef && chef->GetEntity().GetComponent<PlayerController>() == Player()) chef->UpdateSlot();
}

void SkillTreeController::RefreshScreen() const {
    if (skillTreeUI) skillTreeUI->RefreshAll();
}

}  // namespace quill
