#pragma once

#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Timer.h"
#include "game/combat/IDamageable.h"
#include "game/combat/IHealable.h"

namespace engine {
class Entity;
class SpriteRenderer;
}  // namespace engine

namespace quill {

/// A tree in a monster zone (its entity tagged "Cuttable"), cut down by the chef's sword and
/// grown again when the chef leaves the zone.
///
/// A hit counts only while the chef stands in the tree's zone (`FarmID_`) and the tree is not
/// recovering from the previous hit: it takes away exactly one of the 8 hit points whatever the
/// damage, shows the picture for the points left (`GetSprite(hp / 2)` of the zone's tree
/// pictures), flashes white for 1/20 s and recovers for 0.05 s of game time. At 0 it falls: the
/// camera shakes, the tree-breaking sound plays, sprite and shadow vanish, and it takes no more
/// hits until `HealingTree`. A fallen tree gives nothing.
///
/// Needs the hub (the sprite configuration, the sounds) and the level controller (the chef, the
/// per-frame list that paces the flash). Wire the fields while the entity is inactive: the tree
/// takes its first picture when it wakes.
class CutController : public engine::Behaviour, public IDamageable, public IHealable {
  public:
    /// Hit points of a whole tree.
    static constexpr int kMaxHp = 8;
    /// Seconds of game time a hit tree takes no further hit.
    static constexpr float kRecoverSeconds = 0.05f;
    /// How fast the white flash fades, per second: it lasts 1/20 s.
    static constexpr float kHitFxFadePerSecond = 20.0f;
    /// The camera shake when a tree falls: seconds, world units.
    static constexpr float kFallShakeSeconds = 0.075f;
    static constexpr float kFallShakeStrength = 0.1f;

    // --- Scene ---------------------------------------------------------------------------
    /// The number of the monster zone the tree stands in (1 jelly, 2 caramel, 3 ice cream).
    int FarmID_ = 0;
    /// The tree's picture. May be null.
    engine::SpriteRenderer* MainRenderer_ = nullptr;
    /// Its shadow on the ground. May be null.
    engine::Entity* Shadow_ = nullptr;

    // --- State ---------------------------------------------------------------------------
    int Hp() const { return Hp_; }
    /// Strength of the white flash: 1 after a hit, falling to 0.
    float HitFxStrength() const { return HitFx_; }
    /// May be hit now (whole or between hits, not recovering, not fallen).
    bool Damagable() const { return Damagable_; }

    // --- IDamageable -----------------------------------------------------------------------
    /// One hit point less (see the class comment); `damage` itself does not matter.
    void TakeDamage(float damage) override;
    /// 2: a hit on a tree plays the heavy attack loop.
    int GetIntersectionType() override { return 2; }
    bool CheckDead() override { return Hp_ <= 0; }
    /// The chef stands in this tree's zone.
    bool CheckDmgable() override;

    // --- Operations ------------------------------------------------------------------------
    /// Whole again: 8 points, the full picture, shadow and sprite shown, hittable.
    void HealingTree() override;
    /// The recovery after a hit is over.
    void ResetDmg() { Damagable_ = true; }
    /// One frame of the white flash while it is in the level's per-frame list.
    void HitFx();

    void Awake() override;

  private:
    void ShowPicture(int hp);
    void RestartFlash();
    void Fall();

    int Hp_ = kMaxHp;
    float HitFx_ = 0;
    bool Damagable_ = true;
    engine::Timer flashStart_;
};

}  // namespace quill
