#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

namespace detail {
enum HookBits : uint8_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4 };

/// Which per-frame hooks `T` overrides; the frame only visits components that have them.
template <typename T>
constexpr uint8_t OverriddenHooks() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
    return hooks;
}
}  // namespace detail

/// A scene object: name, tag, layer, active flag, a transform and owned components.
/// Created by `World::CreateEntity` (or `CreateChild`) and owned by the world; destroyed with
/// `World::Destroy`, which takes effect at the end of the frame (handles read empty at once).
class Entity final : public Object {
public:
    Entity(World& world, Scene& scene, std::string name);
    ~Entity() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0..31.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Changes each time the entity leaves the active hierarchy (deactivated or destroyed), so
    /// work started while it was active can tell that it must stop.
    uint32_t ActivationEpoch() const { return activationEpoch_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return world_; }
    Scene& GetScene() const { return *scene_; }
    Entity* Parent() const;

    /// A new entity parented to this one, at local position zero.
    Entity& CreateChild(std::string name);
    /// Requests destruction at the end of the frame (same as World::Destroy).
    void Destroy();

    /// Adds a component; on an active entity its Awake and OnEnable run before this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), detail::OverriddenHooks<T>());
        return ref;
    }

    /// The first live component of type `T` (or derived from it), or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (!c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    /// This entity's or the first of its descendants' (depth first, in child order).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children()) {
            if (T* t = child->GetEntity().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* child : transform_.Children()) child->GetEntity().GetComponentsInChildren(out, includeInactive);
    }
    /// This entity's or the nearest ancestor's.
    template <typename T>
    T* GetComponentInParent() {
        for (Entity* e = this; e; e = e->Parent()) {
            if (T* t = e->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component, uint8_t hooks);

    World& world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    uint32_t activationEpoch_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
