/*
 * Turns a content name into a concrete effect and puts that effect on the chef's stats. Create
 * picks the subclass, whose TargetStat and StatName tell Apply and Describe which stat is meant,
 * while the string from Source ties a modifier to its skill.
 */
#include "game/combat/SkillEffect.h"

#include "game/combat/IncreaseBagCapacityEffect.h"
#include "game/combat/IncreaseCritDmgEffect.h"
#include "game/combat/IncreaseCritRateEffect.h"
#include "game/combat/IncreaseDamageEffect.h"
#include "game/combat/IncreaseHpEffect.h"
#include "game/combat/IncreaseMoveSpeedEffect.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Stat.h"
#include "game/factory/NumberText.h"

namespace quill {

// The match is exact and case-sensitive. A new kind needs a branch here and its name in KindNames,
// and callers must handle the null result.
std::unique_ptr<SkillEffect> SkillEffect::Create(std::string_view kind) {
    if (kind == "IncreaseBagCapacityEffect") return std::make_unique<IncreaseBagCapacityEffect>();
    if (kind == "IncreaseCritDmgEffect") return std::make_unique<IncreaseCritDmgEffect>();
    if (kind == "IncreaseCritRateEffect") return std::make_unique<IncreaseCritRateEffect>();
    if (kind == "IncreaseDamageEffect") return std::make_unique<IncreaseDamageEffect>();
    if (kind == "IncreaseHpEffect") return std::make_unique<IncreaseHpEffect>();
    if (kind == "IncreaseMoveSpeedEffect") return std::make_unique<IncreaseMoveSpeedEffect>();
    return nullptr;
}

const char* SkillEffect::KindNames() {
    return "IncreaseBagCapacityEffect, IncreaseCritDmgEffect, IncreaseCritRateEffect, IncreaseDamageEffect, "
           "IncreaseHpEffect or IncreaseMoveSpeedEffect";
}

std::string SkillEffect::Source(std::string_view skillId) {
    return "SkillNote" + std::string(skillId);
}

void SkillEffect::Apply(PlayerController& player, const std::string& id) const {
    Stat& stat = TargetStat(player);
    const std::string source = Source(id);
    // Clearing first stops repeated calls from stacking: a flat 5 applied twice adds 5, not 10.
    // Only this skill's source is cleared.
    stat.ClearModifiersFromSource(source);
    stat.AddModifier(StatModifier{increaseValue, statModifierType, source});
}

std::string SkillEffect::Describe() const {
    const std::string amount = NumberText::Plain(increaseValue);
    return "+" + amount + (statModifierType == StatModifierType::Percent ? "% " : " ") + StatName();
}

}  // namespace quill
