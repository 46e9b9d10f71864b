/*
 * Ties an entity to its scene, parent and components, leaving activation, registration and
 * destruction to the world.
 */
#include "engine/core/Entity.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Entity::Entity(World& world, Scene& scene, std::string name)
    : world_(world), scene_(&scene), name_(std::move(name)), transform_(*this) {
    // Every entity starts as a root; CreateChild reparents it afterwards.
    scene.roots_.push_back(&transform_);
    activeInHierarchy_ = !scene.IsHeld();
}

Entity::~Entity() = default;

Entity* Entity::Parent() const {
    Transform* parent = transform_.Parent();
    return parent ? &parent->GetEntity() : nullptr;
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Entity* parent = Parent();
    // A root has no parent to ask, so the scene's held state decides instead.
    world_.RefreshActive(*this, parent ? parent->activeInHierarchy_ : !scene_->IsHeld());
}

Entity& Entity::CreateChild(std::string name) {
    Entity& child = world_.CreateEntity(std::move(name), scene_);
    child.GetTransform().SetParent(&transform_, false);
    return child;
}

void Entity::Destroy() {
    world_.Destroy(*this);
}

void Entity::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& ref = *component;
    // The owner must be set before Register, as hooks such as Awake may already use it.
    ref.entity_ = this;
    components_.push_back(std::move(component));
    world_.Register(ref, hooks);
}

}  // namespace engine
