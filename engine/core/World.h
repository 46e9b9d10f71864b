#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace engine {

/// The loop, the clocks, the scenes and the world services. `Tick` runs one frame:
///   1. clocks: real time advances by the frame time, game time by that times the time scale;
///      then the services take in the frame's input;
///   2. fixed steps, while the accumulator holds 0.02 s of game time: FixedUpdate, the physics step
///      and its events, then whatever waited for a physics step;
///   3. Update of every running component, in creation order;
///   4. sequences, invokes, timers and tweens due this frame;
///   5. LateUpdate;
///   6. deferred work: destruction, a requested scene change; then rendering.
/// Single-threaded. Tests and the headless runner feed a fixed frame time; only the app feeds the
/// wall clock.
class World {
  public:
    using SceneBuilder = std::function<void(World&, Scene&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame of `realSeconds` of real time.
    void Tick(float realSeconds);
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    /// What each stage of the last frames cost on the wall clock.
    FrameStats& GetFrameStats() { return frameStats_; }
    const FrameStats& GetFrameStats() const { return frameStats_; }

    /// A new root entity in `scene` (the active scene when null).
    Entity& CreateEntity(std::string name = "Entity", Scene* scene = nullptr);
    /// Destruction happens at the end of the frame; handles to it read empty from now on.
    /// Destroying an entity destroys its children.
    void Destroy(Entity& entity);
    void Destroy(Component& component);

    Scene& PersistentScene() { return *scenes_.front(); }
    Scene& ActiveScene() { return *activeScene_; }
    /// Moves a root entity (with its children) to the persistent scene.
    void DontDestroyOnLoad(Entity& entity);
    /// Scenes by name: a builder assembles the scene's entities when it loads.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// A scene built in stages: a background load runs one stage per frame, so no frame carries
    /// the whole build; a plain load runs them all at once. Stages run in order, into the same scene.
    void RegisterScene(const std::string& name, std::vector<SceneBuilder> stages);
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
    /// Requests that every non-persistent scene be unloaded and `name` be built at the end of this
    /// frame. An unknown name is logged as an error and changes nothing; returns false then.
    bool LoadScene(const std::string& name);
    /// Starts building `name` in the background, held back from activation (see `SceneLoad`).
    /// The first stage runs at the end of this frame. An unknown name is logged as an error and
    /// returns null. A background load already under way is abandoned (its held scene goes).
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    /// Loaded scenes, the persistent one first (a held background scene last).
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

    /// The first live component of type `T` on an active entity, in creation order.
    template <typename T>
    T* FindFirst() const {
        for (Component* c : components_) {
            if (!c || !c->IsAlive() || !c->GetEntity().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || !c->IsAlive() || !c->GetEntity().ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    /// Every live component of type `T`, on active and inactive entities alike, in creation order.
    template <typename T>
    std::vector<T*> FindAllIncludingInactive() const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || !c->IsAlive()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }

    /// The world's service of type `T`, created on first use (with `T(World&)` if it has that
    /// constructor). Services live until the world ends, after every entity.
    template <typename T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        std::unique_ptr<T> created;
        if constexpr (std::is_constructible_v<T, World&>) {
            created = std::make_unique<T>(*this);
        } else {
            created = std::make_unique<T>();
        }
        T& ref = *created;
        services_.emplace(std::type_index(typeid(T)), &ref);
        systems_.push_back(std::move(created));
        return ref;
    }
    template <typename T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// The world most recently created and still alive; for code with no component at hand.
    static World* Current() { return current_; }
    /// Number of entities, destroyed ones not yet freed included.
    size_t EntityCount() const { return entities_.size(); }
    /// Number of components, destroyed ones not yet freed included.
    size_t ComponentCount() const { return components_.size(); }

  private:
    friend class Component;
    friend class Entity;
    friend class Transform;

    void Register(Component& component, uint8_t hooks);
    /// Awake (once) and OnEnable, when the component may run.
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RefreshActive(Entity& entity, bool parentActive);
    void MarkDestroyed(Entity& entity);
    void RunPendingStarts();
    void RunFixedStep();
    void FlushDestroyed();
    void ApplySceneLoad();
    void AdvanceAsyncLoad();
    void RunStage(SceneLoad& load);
    void ActivateAsyncLoad();
    void AbandonAsyncLoad();
    void DropAbandonedScenes();
    /// Destroys every non-persistent scene except `keep` and drops them from the list.
    void UnloadScenes(const Scene* keep);
    void DestroyNow(Entity& entity);
    void SetScene(Entity& entity, Scene& scene);

    Time time_;
    FrameStats frameStats_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<Component*> components_;  ///< All, in creation order.
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> pendingStarts_;
    std::vector<Entity*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::map<std::string, std::vector<SceneBuilder>> sceneBuilders_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> services_;
    bool tearingDown_ = false;

    static inline World* current_ = nullptr;
    World* previousCurrent_ = nullptr;
};

}  // namespace engine
