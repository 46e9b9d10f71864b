#include "game/ui/RippleEffect2.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace quill {

void RippleEffect2::SetPosition(engine::Vec3 position) {
    GetTransform().SetPosition(position);
    ++plays_;
    if (!Emitter_) return;
    // Rings already out stay where they were born (world space) and fade there.
    Emitter_->Play();
}

engine::ParticleBurst RippleEffect2::DefaultBurst() {
    engine::ParticleBurst rings = engine::ParticleBurst::Ring();
    rings.capacity = 8;
    rings.count = 1;
    // Two more rings over the next third of a second.
    rings.rate = 6;
    rings.duration = 0.34f;
    rings.lifetime = 0.8f;
    rings.startSize = 0.2f;
    rings.endSize = 3.4f;
    // Thick and warm enough to read on both the floor tiles and the grass.
    rings.ringWidth = 0.1f;
    rings.startColor = engine::Color(1.0f, 0.86f, 0.3f, 1.0f);
    rings.endColor = engine::Color(1.0f, 0.62f, 0.15f, 0);
    return rings;
}

RippleEffect2& RippleEffect2::Build(engine::World& world, engine::Scene& scene, int sortingOrder) {
    engine::Entity& entity = world.CreateEntity("RippleEffect", &scene);
    auto& emitter = entity.AddComponent<engine::ParticleEmitter>(DefaultBurst());
    emitter.SetSortingOrder(sortingOrder);
    auto& ripple = entity.AddComponent<RippleEffect2>();
    ripple.Emitter_ = &emitter;
    return ripple;
}

}  // namespace quill
