#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/render/ParticleBurst.h"

namespace engine {
class ParticleEmitter;
class Scene;
class World;
}  // namespace engine

namespace quill {

/// The ripple over a spot that has just opened (a machine's or a farm zone's unlock pad): rings
/// that grow out of the spot along the ground and fade. The level has one, reached through its
/// controller; it lives on an entity of its own, so it plays on while the pad it marks is hidden.
class RippleEffect2 : public engine::Component {
  public:
    // --- Scene ---------------------------------------------------------------------------
    /// The rings; on this entity. May be null (the ripple then only moves).
    engine::ParticleEmitter* Emitter_ = nullptr;

    /// Moves the ripple to `position` (world units) and plays it there from the start.
    void SetPosition(engine::Vec3 position);
    /// Times the ripple has been played.
    int Plays() const { return plays_; }

    /// Three rings, a sixth of a second apart, each growing to 3.4 units across in 0.8 s.
    static engine::ParticleBurst DefaultBurst();
    /// A ripple on a new root entity "RippleEffect" of `scene`, its rings drawn at `sortingOrder`.
    static RippleEffect2& Build(engine::World& world, engine::Scene& scene, int sortingOrder);

  private:
    int plays_ = 0;
};

}  // namespace quill
