#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// Notes every physics event its entity hears as "self:enter:other", "self:exit:other" or
/// "self:hit:other" (entity names) in a shared list.
class EventRecorder : public engine::Component {
  public:
    explicit EventRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(engine::Collider& other) override { Note("hit", other); }

  private:
    void Note(const char* what, const engine::Collider& other) {
        log_.push_back(GetEntity().Name() + ":" + what + ":" + other.GetEntity().Name());
    }
    std::vector<std::string>& log_;
};

/// A headless world with helpers that build the usual physics pieces, each with an EventRecorder.
class PhysicsScene {
  public:
    using Events = std::vector<std::string>;

    TestWorld world;
    Events log;

    engine::PhysicsWorld& Physics() { return world->Service<engine::PhysicsWorld>(); }

    engine::Entity& Make(const std::string& name, engine::Vec2 at) {
        engine::Entity& e = world->CreateEntity(name);
        e.GetTransform().SetPosition(engine::Vec3(at));
        e.AddComponent<EventRecorder>(log);
        return e;
    }
    /// A body with a circle collider (solid unless `trigger`).
    engine::Entity& Mover(const std::string& name, engine::Vec2 at,
                          engine::BodyType type = engine::BodyType::Dynamic, bool trigger = false,
                          float radius = 0.5f) {
        engine::Entity& e = Make(name, at);
        e.AddComponent<engine::Body>(type);
        e.AddComponent<engine::CircleCollider>(radius).SetTrigger(trigger);
        return e;
    }
    /// A box collider on a static body of its own: a trigger area unless `trigger` is false.
    engine::Entity& Area(const std::string& name, engine::Vec2 at, engine::Vec2 size = {2, 2},
                         bool trigger = true) {
        engine::Entity& e = Make(name, at);
        e.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
        return e;
    }

    /// Runs 70 fps frames until `n` more physics steps have run (the frame of the last one completes).
    void Steps(int n = 1) {
        const uint64_t target = world->GetTime().FixedStepCount() + static_cast<uint64_t>(n);
        world.TickUntil([&] { return world->GetTime().FixedStepCount() >= target; });
    }
    /// The log so far, cleared.
    Events Take() {
        Events out;
        out.swap(log);
        return out;
    }
};

template <typename T>
T& Get(engine::Entity& e) {
    return *e.GetComponent<T>();
}

}  // namespace quill::test
