#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Entity;
class ParticleEmitter;
}  // namespace engine

namespace quill {

/// A barrier the tutorial puts over a part of the desk until its step opens it: a wall the chef
/// cannot walk through and a picture of a road-works barrier. Opening it takes the wall away at
/// once, puffs, and shrinks the picture away before the barrier's entity goes inactive.
class TutorialBlocker : public engine::Component {
  public:
    /// Seconds (game time) the picture takes to shrink away, and the puff to fade after it.
    static constexpr float kShrinkSeconds = 0.35f;
    static constexpr float kFadeSeconds = 0.4f;

    // --- Scene (not owned; any may be null) ---------------------------------------------------
    /// The picture that shrinks away.
    engine::Entity* Visual_ = nullptr;
    /// The wall, switched off the moment the barrier opens.
    engine::Collider* Wall_ = nullptr;
    /// The puff played where the barrier stood.
    engine::ParticleEmitter* Poof_ = nullptr;

    /// Opens `blocker` with its effect when it carries a TutorialBlocker, else just hides it.
    /// Nothing for a null or inactive blocker.
    static void Open(engine::Entity* blocker);

    /// Takes the wall away and plays the effect; the entity goes inactive when it ends.
    void OpenWithEffect();
    bool IsOpening() const { return opening_; }

  private:
    bool opening_ = false;
};

}  // namespace quill
