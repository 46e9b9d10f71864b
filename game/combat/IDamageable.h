#pragma once

namespace quill {

/// Something the chef's sword can hit: a monster, a tree, and the chef itself (which the sword
/// never hits: its kind is 0 and it is never damageable by it). Implemented by components, so
/// `entity.GetComponent<IDamageable>()` finds it on a body that enters the sword's trigger.
class IDamageable {
  public:
    virtual ~IDamageable() = default;

    /// Takes one hit of `damage`; the target decides whether the hit counts now.
    virtual void TakeDamage(float damage) = 0;
    /// The weapon sound kind a hit plays: 0 none, 1 light, 2 heavy (`WeaponSoundType` values).
    virtual int GetIntersectionType() = 0;
    virtual bool CheckDead() = 0;
    /// Whether a hit would count now (the chef stands in the target's zone, ...).
    virtual bool CheckDmgable() = 0;
};

}  // namespace quill
