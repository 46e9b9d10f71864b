#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class Entity;
class Time;
class Transform;
class World;

/// Base of every behaviour attached to an entity. The world calls the hooks:
///   Awake       once, when created on an active entity or when its entity first becomes active;
///   OnEnable    each time it becomes enabled on an active entity;
///   Start       once, before its first Update (or FixedUpdate);
///   FixedUpdate every physics step; Update every frame; LateUpdate every frame after Update;
///   OnDisable   when disabled or deactivated, and before OnDestroy;
///   OnDestroy   once, when destroyed (only if it was ever awake).
/// The hooks are public so engine services can dispatch them, but only the engine calls them.
/// Owned by its entity.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    Entity& GetEntity() const { return *entity_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, awake, not destroyed, and on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Physics events, delivered after the physics step that caused them.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(Collider& other) { (void)other; }
    /// An animation event at a key time of the entity's animator state.
    virtual void OnAnimationEvent(std::string_view event) { (void)event; }

private:
    friend class Entity;
    friend class World;

    Entity* entity_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool running_ = false;  ///< OnEnable has run and OnDisable has not.
    bool destroyRequested_ = false;
    bool pendingStart_ = false;
    /// Which per-frame hooks the concrete type overrides, so the frame skips the rest.
    uint8_t hooks_ = 0;
};

}  // namespace engine
