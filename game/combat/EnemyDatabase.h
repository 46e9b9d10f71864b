#pragma once

#include <memory>
#include <string>

#include "engine/storage/Json.h"
#include "game/core/ContentRange.h"
#include "game/core/GameEnum.h"

namespace quill {

/// One monster kind: its behaviour, fighting numbers, drops and picture. Content: one file per
/// monster zone under content/enemies/ holding the zone's three kinds (see `EnemyKinds`).
/// Times are seconds of game time, speeds world units per second.
struct EnemyDatabase {
    EnemyBehaviorType enemyBehaviorType = EnemyBehaviorType::Neutral;
    float hp = 100;
    /// Damage of one attack on the chef.
    float atk = 10;
    /// Wandering after a (re)start of wandering, or fleeing after a hit (Neutral kinds).
    float duration = 2;
    float idleTime = 1;
    float msNormal = 2;
    float msStress = 4;
    /// Length of the Stress stage and of one attack.
    float atkStageDuration = 0.5f;
    /// Ingredient drops: "min-max", a count drawn from min up to, not including, max.
    std::string dropAmount = "1-2";
    /// Special drops "kind_amount_rate,..." (see `DropStrings`); empty for none.
    std::string specialDrop;
    /// The line id the ingredient drops carry ("Ing_" + id).
    int IngredientID_ = 1;
    /// The atlas sprite of the monster's body.
    std::string sprite = "Monster_Jelly";

    int IngredientID() const { return IngredientID_; }

    // The ranges content is held to (bounds that keep a typo from making a monster unkillable,
    // frozen or gone in a blink).
    static constexpr engine::JsonRange kBehaviorType = engine::JsonRange::Between(0, 2);
    static constexpr engine::JsonRange kHitPoints = engine::JsonRange::Above(0, 1e9);
    static constexpr engine::JsonRange kAttack = engine::JsonRange::Between(0, 1e9);
    static constexpr engine::JsonRange kSeconds = ContentRange::kSeconds;
    static constexpr engine::JsonRange kSpeed = engine::JsonRange::Above(0, 100);
    static constexpr engine::JsonRange kLineId = engine::JsonRange::Between(1, 3);

    /// The record with its ranges, for `engine::Json::CheckRanges` (the behaviour as its number).
    template <class V>
    void Fields(V& v) {
        v("enemyBehaviorType", enemyBehaviorType, kBehaviorType);
        v("hp", hp, kHitPoints);
        v("atk", atk, kAttack);
        v("duration", duration, kSeconds);
        v("idleTime", idleTime, kSeconds);
        v("msNormal", msNormal, kSpeed);
        v("msStress", msStress, kSpeed);
        v("atkStageDuration", atkStageDuration, kSeconds);
        v("dropAmount", dropAmount);
        v("specialDrop", specialDrop);
        v("_IngredientID", IngredientID_, kLineId);
        v("sprite", sprite);
    }
};

/// A monster zone's three kinds: the population it keeps up and the two rare ones.
struct EnemyKinds {
    std::shared_ptr<const EnemyDatabase> normal;
    std::shared_ptr<const EnemyDatabase> golden;
    std::shared_ptr<const EnemyDatabase> merchant;
};

}  // namespace quill
