/*
 * Reaches the world through the owning entity, so none of these calls may run before
 * Entity::Attach has set entity_, for instance in a component's constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const { return entity_->GetTransform(); }
World& Component::GetWorld() const { return entity_->GetWorld(); }
const Time& Component::GetTime() const { return entity_->GetWorld().GetTime(); }

void Component::SetEnabled(bool enabled) {
    // Repeated calls stop here and don't activate twice.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World& world = entity_->GetWorld();
    if (enabled) {
        world.Activate(*this);
    } else {
        world.Deactivate(*this);
    }
}

}  // namespace engine
