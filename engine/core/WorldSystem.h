#pragma once

namespace engine {

class Component;
class Entity;
class World;

/// A world-wide service that takes part in the frame (physics, sequences, tweens, rendering...).
/// Created and owned by `World::Service<T>()`; hooks run in the order the services were created.
/// Services outlive every entity of their world, so components may call them from OnDestroy.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    /// Frame stage 1, after the clocks: take in this frame's input before anything updates.
    virtual void BeginFrame() {}
    /// Frame stage 2, after every FixedUpdate: simulate one step of `step` game seconds and
    /// deliver the events of that step.
    virtual void PhysicsStep(float step) { (void)step; }
    /// Frame stage 2, after every PhysicsStep: resume what waited for this physics step.
    virtual void AfterPhysicsStep() {}
    /// Frame stage 4, after every Update: sequences, invokes, timers and tweens due this frame.
    virtual void FrameUpdate() {}
    /// Frame stage 6, after deferred destruction: draw.
    virtual void Render() {}

    /// An entity entered or left the active hierarchy (called for each entity of a subtree).
    virtual void OnEntityActiveChanged(Entity& entity, bool active) { (void)entity, (void)active; }
    /// A component is about to be freed (after its OnDestroy).
    virtual void OnComponentDestroyed(Component& component) { (void)component; }
};

}  // namespace engine
