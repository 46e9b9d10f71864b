#pragma once

#include <string>
#include <vector>

namespace engine {

class Entity;
class Transform;

/// A named set of root entities. The world has one persistent scene for objects that survive
/// scene changes, and the scenes loaded by name. Owned by `World`; entities are owned by the world
/// and only listed here.
class Scene {
  public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    /// Root entities in sibling order.
    const std::vector<Transform*>& Roots() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    /// A scene built in the background waits here, its entities inactive whatever their own
    /// flags say, until the world activates it.
    bool IsHeld() const { return held_; }

  private:
    friend class Transform;
    friend class World;
    friend class Entity;

    std::string name_;
    bool persistent_;
    bool held_ = false;
    std::vector<Transform*> roots_;
};

}  // namespace engine
