#pragma once

namespace engine {
class Entity;
}

namespace quill {

class Enemy;

/// What a monster does with its states: the base does nothing (and cannot attack); the three
/// kinds override what they need. Owned by its monster, which calls these from its own states and
/// hooks; the zone calls `CanAttackPlayer`, `OnPlayerEnterZone` and `OnPlayerExitZone` directly.
class EnemyBehavior {
  public:
    virtual ~EnemyBehavior() = default;

    void Init(Enemy& e) { enemy = &e; }

    virtual bool CanAttackPlayer() { return false; }
    virtual void OnPlayerEnterZone(engine::Entity& player) { (void)player; }
    virtual void OnPlayerExitZone() {}
    virtual void OnEnterIdle() {}
    virtual void OnEnterNeutral() {}
    virtual void OnEnterStress() {}
    virtual void UpdateIdle() {}
    virtual void UpdateNeutral() {}
    virtual void UpdateStress() {}
    virtual void OnAttackStart() {}
    virtual void OnAttackFinished() {}

  protected:
    /// A fresh wander: the duration restarts and a new random direction is taken.
    void NeutralEnter();
    /// Counts the wander down; at its end the monster pauses (Idle).
    void NeutralUpdate();

    Enemy* enemy = nullptr;
};

}  // namespace quill
