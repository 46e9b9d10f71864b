/*
 * Drives the simulation: each Tick advances the clocks, runs the fixed steps that are due, then
 * updates, flushes destroyed objects, applies scene changes and draws. Components join the hook
 * lists when registered and are skipped there while they may not run. Destruction has two phases:
 * objects are marked dead at once but stay in memory until FlushDestroyed has run their callbacks.
 * Scene loads are likewise requests, carried out after that flush.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Runs `hook` on every component of `list` that may run, over the list as it was when the walk
// began: components added meanwhile wait for the next frame.
template <typename Hook>
void RunList(const std::vector<Component*>& list, Hook hook) {
    // The count is fixed and the list is indexed because a hook may register a component, and the
    // growing vector would invalidate iterators.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->IsActiveAndEnabled() && c->IsAlive()) hook(*c);
    }
}

// Survivors keep their order. Each item is read through its pointer, so this must run before
// destroyed objects are freed.
template <typename T>
void EraseDestroyed(std::vector<T*>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const T* item) { return !item->IsAlive(); }),
               list.end());
}
}  // namespace

// The persistent scene goes in first, and UnloadScenes relies on finding it at index 0. The
// previous current world is remembered so that the destructor can put it back.
World::World() : previousCurrent_(current_) {
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", true));
    scenes_.push_back(std::make_unique<Scene>("Untitled", false));
    activeScene_ = scenes_.back().get();
    current_ = this;
}

World::~World() {
    tearingDown_ = true;
    // Queuing the roots is enough: marking and flushing both reach their descendants. The flush
    // runs while the systems still exist, since they are told of each destroyed component.
    for (auto& entity : entities_) {
        if (!entity->Parent()) Destroy(*entity);
    }
    FlushDestroyed();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!systems_.empty()) systems_.pop_back();
    services_.clear();
    // If another world has become current since, it keeps its place.
    if (current_ == this) current_ = previousCurrent_;
}

// --- The frame ---------------------------------------------------------------------------

void World::Tick(float realSeconds) {
    // Each stage boundary reads the clock once, so the cost of every stage is known.
    using Clock = FrameStats::Clock;
    const Clock::time_point start = Clock::now();
    frameStats_.BeginFrame(start);

    // 1. Clocks.
    const float real = realSeconds < 0 ? 0 : realSeconds;
    ++time_.frameCount_;
    time_.unscaledDeltaTime_ = real;
    time_.unscaledTime_ += real;
    // The cap comes before the time scale: a 2 s stall at scale 2 gives 2/3 s of game time, while
    // the unscaled clock advances by the full 2 s.
    const float game = std::min(real, Time::kMaximumDeltaTime) * time_.timeScale_;
    time_.deltaTime_ = game;
    time_.gameTime_ += game;
    time_.accumulator_ += game;
    // The size is read again on each turn, so a system appended during the loop is reached too.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    const Clock::time_point fixedStart = Clock::now();
    frameStats_.AddLogic(fixedStart - start);

    // 2. Fixed steps. The tolerance keeps frame times such as 1/70 s from losing a step to rounding.
    int steps = 0;
    // Time left over is carried to the next frame: starting from zero, 0.05 s runs two steps and
    // leaves 0.01 s.
    while (time_.accumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
        time_.accumulator_ -= Time::kFixedDeltaTime;
        // Done before each step, so a component created in one step gets Start before the next
        // step calls its FixedUpdate.
        RunPendingStarts();
        RunFixedStep();
        ++steps;
    }
    const Clock::time_point updateStart = Clock::now();
    frameStats_.AddPhysics(updateStart - fixedStart, steps);

    // 3. Update.
    RunPendingStarts();
    RunList(updateList_, [](Component& c) { c.Update(); });

    // 4. Sequences, invokes, timers, tweens.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameUpdate();

    // 5. LateUpdate.
    RunList(lateList_, [](Component& c) { c.LateUpdate(); });

    // 6. Deferred work, then drawing.
    FlushDestroyed();
    // Runs before drawing, so a plain load's new scene is drawn in the same frame; Start calls for
    // its components wait for the next Tick.
    ApplySceneLoad();
    const Clock::time_point renderStart = Clock::now();
    frameStats_.AddLogic(renderStart - updateStart);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    frameStats_.AddRender(Clock::now() - renderStart);
    frameStats_.EndFrame(time_.gameTime_, game);
}

void World::RunFixedStep() {
    // While this is set, DeltaTime and GameTime report the fixed step's values, so hooks read the
    // same clock functions in either kind of update.
    time_.inFixedStep_ = true;
    time_.fixedTime_ += Time::kFixedDeltaTime;
    ++time_.fixedStepCount_;
    RunList(fixedList_, [](Component& c) { c.FixedUpdate(); });
    // Two separate passes: AfterPhysicsStep begins only when every system has finished its step.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(Time::kFixedDeltaTime);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterPhysicsStep();
    time_.inFixedStep_ = false;
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        // Start may create or enable components, which queue themselves in the emptied list; the
        // outer loop then starts them in this same call.
        batch.swap(pendingStarts_);
        for (Component* c : batch) {
            // Cleared before the checks, so that Activate can queue a skipped component again.
            c->pendingStart_ = false;
            // One that stopped running before its turn gets Start when it next runs.
            if (!c->IsAlive() || !c->running_ || c->started_) continue;
            // Set before the call, so a component that is disabled and enabled inside its own
            // Start is not queued a second time.
            c->started_ = true;
            c->Start();
        }
    }
}

// --- Entities and components ------------------------------------------------------------------

Entity& World::CreateEntity(std::string name, Scene* scene) {
    // Entities are held by pointer, so the returned reference stays valid when the list grows.
    entities_.push_back(std::make_unique<Entity>(*this, scene ? *scene : *activeScene_, std::move(name)));
    return *entities_.back();
}

// `hooks` is a bit mask that picks the lists to join. Activate comes last because it may call
// Awake and OnEnable right away, and those should find the component already listed.
void World::Register(Component& component, uint8_t hooks) {
    component.hooks_ = hooks;
    components_.push_back(&component);
    if (hooks & detail::kHookUpdate) updateList_.push_back(&component);
    if (hooks & detail::kHookFixedUpdate) fixedList_.push_back(&component);
    if (hooks & detail::kHookLateUpdate) lateList_.push_back(&component);
    Activate(component);
}

// May be called repeatedly: the flags let Awake run once, OnEnable only on a change from stopped
// to running, and Start be queued only while it is neither done nor waiting.
void World::Activate(Component& c) {
    if (!c.IsAlive() || !c.entity_->activeInHierarchy_) return;
    if (!c.awake_) {
        c.awake_ = true;
        c.Awake();
        // Awake may have destroyed the component or switched its entity off, so both are checked
        // again.
        if (!c.IsAlive() || !c.entity_->activeInHierarchy_) return;
    }
    if (c.enabled_ && !c.running_) {
        // Set before the callback, so that a nested call to Activate does not run OnEnable twice.
        c.running_ = true;
        c.OnEnable();
        if (!c.started_ && !c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStarts_.push_back(&c);
        }
    }
}

void World::Deactivate(Component& c) {
    // A component that was not running had no OnEnable to pair with, so it gets no OnDisable.
    if (!c.running_) return;
    c.running_ = false;
    c.OnDisable();
}

void World::RefreshActive(Entity& entity, bool parentActive) {
    const bool active = parentActive && entity.activeSelf_;
    // Nothing below can change either, since children depend only on this value and their own
    // flags.
    if (active == entity.activeInHierarchy_) return;
    entity.activeInHierarchy_ = active;
    if (!active) ++entity.activationEpoch_;

    // Works on a copy, because the callbacks may add components to the entity.
    std::vector<Component*> components;
    components.reserve(entity.components_.size());
    for (auto& c : entity.components_) components.push_back(c.get());
    for (Component* c : components) {
        if (active) {
            Activate(*c);
        } else {
            Deactivate(*c);
        }
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEntityActiveChanged(entity, active);

    const std::vector<Transform*> children = entity.transform_.Children();
    // Passes the entity's present state rather than `active`, since a callback above may have
    // switched it again.
    for (Transform* child : children) RefreshActive(child->GetEntity(), entity.activeInHierarchy_);
}

void World::Destroy(Entity& entity) {
    // A repeated request is ignored, so an entity is not queued twice by this route.
    if (entity.destroyRequested_) return;
    MarkDestroyed(entity);
    destroyQueue_.push_back(&entity);
}

// The component counts as dead from here on, so RunList skips it, but its callbacks and its
// removal wait for the flush.
void World::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    component.destroyRequested_ = true;
    component.MarkDestroyed();
    componentDestroyQueue_.push_back(&component);
}

// Marks the whole subtree at once, so code later in the frame sees the children as dead too. Only
// the top entity needs queuing, because the flush finds the rest through the hierarchy.
void World::MarkDestroyed(Entity& entity) {
    if (entity.destroyRequested_) return;
    entity.destroyRequested_ = true;
    ++entity.activationEpoch_;
    entity.Object::MarkDestroyed();
    for (auto& c : entity.components_) {
        c->destroyRequested_ = true;
        c->MarkDestroyed();
    }
    for (Transform* child : entity.transform_.Children()) MarkDestroyed(child->GetEntity());
}

void World::FlushDestroyed() {
    bool any = false;
    // Callbacks may destroy more objects, so this repeats until both queues stay empty; swapping
    // them out gives each pass a fixed batch.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        any = true;
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        std::vector<Entity*> entities;
        entities.swap(destroyQueue_);

        // Callbacks first, while everything is still in memory; they may ask for more destruction.
        auto finish = [this](Component& c) {
            // Each flag is cleared before its callback, so a component reached both by itself and
            // through its entity gets OnDisable and OnDestroy once.
            if (c.running_) {
                c.running_ = false;
                c.OnDisable();
            }
            if (c.awake_) {
                c.awake_ = false;
                c.OnDestroy();
            }
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentDestroyed(c);
        };
        for (Component* c : components) finish(*c);
        std::vector<Entity*> subtree;
        for (Entity* root : entities) {
            subtree.clear();
            subtree.push_back(root);
            // The list grows as it is walked, which lists parents before their children.
            for (size_t i = 0; i < subtree.size(); ++i) {
                for (Transform* child : subtree[i]->transform_.Children())
                    subtree.push_back(&child->GetEntity());
            }
            for (Entity* e : subtree) {
                std::vector<Component*> owned;
                for (auto& c : e->components_) owned.push_back(c.get());
                for (Component* c : owned) finish(*c);
            }
        }
        // Destroyed entities leave their parents (their own children go with them).
        for (Entity* root : entities) {
            Transform& t = root->transform_;
            auto& siblings = t.Siblings();
            // Unlinked only after the callbacks, which can therefore still see the hierarchy.
            siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
            t.parent_ = nullptr;
        }
    }
    if (!any) return;

    // The lists of plain pointers are cleaned first, while the dead components are still
    // allocated; the owning lists below then free them.
    EraseDestroyed(components_);
    EraseDestroyed(updateList_);
    EraseDestroyed(fixedList_);
    EraseDestroyed(lateList_);
    EraseDestroyed(pendingStarts_);
    for (auto& entity : entities_) {
        // A destroyed entity is freed whole further down, so only survivors need single components
        // removed.
        if (entity->destroyRequested_) continue;
        auto& owned = entity->components_;
        owned.erase(std::remove_if(owned.begin(), owned.end(), [](const auto& c) { return !c->IsAlive(); }),
                    owned.end());
    }
    entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                   [](const auto& e) { return e->destroyRequested_; }),
                    entities_.end());
}

// --- Scenes ---------------------------------------------------------------------------------

void World::SetScene(Entity& entity, Scene& scene) {
    // Changes only the scene pointers; the callers keep the root lists right, as SetParent and
    // DontDestroyOnLoad do.
    entity.scene_ = &scene;
    for (Transform* child : entity.transform_.Children()) SetScene(child->GetEntity(), scene);
}

void World::DontDestroyOnLoad(Entity& entity) {
    Transform& t = entity.transform_;
    // Only a root can be listed in a scene, so a child is detached first, keeping its world
    // position.
    if (t.Parent()) t.SetParent(nullptr, true);
    Scene& persistent = PersistentScene();
    if (entity.scene_ == &persistent) return;
    auto& roots = entity.scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), &t));
    persistent.roots_.push_back(&t);
    SetScene(entity, persistent);
    // Out of a held scene, it wakes now.
    RefreshActive(entity, true);
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    // A single builder is stored as a list of one stage, and an earlier entry of the same name is
    // replaced.
    sceneBuilders_[name] = {std::move(builder)};
}

void World::RegisterScene(const std::string& name, std::vector<SceneBuilder> stages) {
    sceneBuilders_[name] = std::move(stages);
}

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return false;
    }
    // Only noted here: the change happens late in Tick, and a second request before then replaces
    // the first.
    pendingScene_ = name;
    return true;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    // There is one background load at a time, so a new request ends the one before it.
    AbandonAsyncLoad();
    asyncLoad_ = std::make_shared<SceneLoad>(name, static_cast<int>(sceneBuilders_.at(name).size()));
    return asyncLoad_;
}

void World::UnloadScenes(const Scene* keep) {
    for (auto& scene : scenes_) {
        if (scene->IsPersistent() || scene.get() == keep) continue;
        for (Transform* root : scene->roots_) MarkDestroyed(root->GetEntity());
        for (Transform* root : scene->roots_) destroyQueue_.push_back(&root->GetEntity());
    }
    // The flush takes the dead roots out of their scenes' lists, so the Scene objects must still
    // exist until it returns.
    FlushDestroyed();
    scenes_.erase(std::remove_if(scenes_.begin() + 1, scenes_.end(),
                                 [keep](const auto& s) { return !s->IsPersistent() && s.get() != keep; }),
                  scenes_.end());
}

void World::ApplySceneLoad() {
    DropAbandonedScenes();
    if (pendingScene_.empty()) {
        AdvanceAsyncLoad();
        return;
    }
    const std::string name = std::move(pendingScene_);
    // Emptied before the builders run, so a load requested by one of them is kept for the next
    // frame.
    pendingScene_.clear();

    // A plain load wins over a background one: the held scene goes with the rest.
    if (asyncLoad_) {
        asyncLoad_->abandoned_ = true;
        asyncLoad_->done_ = true;
        asyncLoad_.reset();
    }
    UnloadScenes(nullptr);
    scenes_.push_back(std::make_unique<Scene>(name, false));
    activeScene_ = scenes_.back().get();
    for (const SceneBuilder& stage : sceneBuilders_.at(name)) stage(*this, *activeScene_);
}

void World::AdvanceAsyncLoad() {
    if (!asyncLoad_) return;
    // Kept alive here even if a stage asks for another background load.
    const std::shared_ptr<SceneLoad> keep = asyncLoad_;
    SceneLoad& load = *keep;
    // One stage or the activation, not both: a load of 3 stages builds in three frames and can
    // activate in the fourth at the earliest.
    if (load.stagesDone_ < load.stageCount_) {
        RunStage(load);
    } else if (load.allowActivation_) {
        ActivateAsyncLoad();
    }
}

void World::RunStage(SceneLoad& load) {
    if (!load.scene_) {
        scenes_.push_back(std::make_unique<Scene>(load.sceneName_, false));
        load.scene_ = scenes_.back().get();
        // Set before the stage runs, because SetParent asks IsHeld whether an entity moved to the
        // root may be active.
        load.scene_->held_ = true;
    }
    // The stage sees its own scene as the active one, as a plain load's builder does, so entities
    // it creates without naming a scene land there too.
    Scene* previous = activeScene_;
    activeScene_ = load.scene_;
    const auto& stages = sceneBuilders_.at(load.sceneName_);
    stages[static_cast<size_t>(load.stagesDone_)](*this, *load.scene_);
    ++load.stagesDone_;
    activeScene_ = previous;
}

void World::ActivateAsyncLoad() {
    // Taken out of `asyncLoad_` first, so an OnDestroy that starts another background load during
    // the unloading does not abandon this one.
    std::shared_ptr<SceneLoad> load = std::move(asyncLoad_);
    if (!load->scene_) {
        // A scene of no stages: nothing was built, so there is nothing held yet.
        scenes_.push_back(std::make_unique<Scene>(load->sceneName_, false));
        load->scene_ = scenes_.back().get();
    }
    Scene& scene = *load->scene_;
    UnloadScenes(&scene);
    // Cleared before the entities wake, so one that moves to the root in its Awake stays active.
    scene.held_ = false;
    activeScene_ = &scene;
    // A copy, since waking an entity may add, move or remove roots.
    const std::vector<Transform*> roots = scene.roots_;
    for (Transform* root : roots) RefreshActive(root->GetEntity(), true);
    load->done_ = true;
}

void World::AbandonAsyncLoad() {
    if (!asyncLoad_) return;
    std::shared_ptr<SceneLoad> load = std::move(asyncLoad_);
    load->abandoned_ = true;
    load->done_ = true;
    Scene* held = load->scene_;
    if (!held) return;
    // Its entities go with the frame's other destruction; the empty scene is dropped after that.
    for (Transform* root : held->roots_) MarkDestroyed(root->GetEntity());
    for (Transform* root : held->roots_) destroyQueue_.push_back(&root->GetEntity());
}

void World::DropAbandonedScenes() {
    // Spares the scene of the load in progress. ApplySceneLoad calls this after the frame's flush,
    // when the entities of an abandoned scene have already been released.
    const Scene* current = asyncLoad_ ? asyncLoad_->scene_ : nullptr;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [current](const auto& s) { return s->held_ && s.get() != current; }),
                  scenes_.end());
}

}  // namespace engine
