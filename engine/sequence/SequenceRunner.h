#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"

namespace engine {

class Behaviour;
class Entity;
class World;

/// The world service that runs sequences. Each sequence belongs to a behaviour and stops (its
/// frame destroyed, its locals' destructors run) when the behaviour is destroyed, when its entity
/// leaves the active hierarchy, or on StopAll; disabling the behaviour alone does not stop it.
///
/// Time, frame and condition waits resume in frame stage 4 (FrameUpdate), physics waits in stage 2
/// (AfterPhysicsStep). Within a stage sequences resume in the order they suspended, so a session
/// replays the same way every run. A suspended sequence costs one list entry per frame; nothing is
/// allocated per frame once the lists have grown to their working size.
class SequenceRunner final : public WorldSystem {
  public:
    explicit SequenceRunner(World& world);
    ~SequenceRunner() override;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    /// Runs `sequence` at once up to its first wait and keeps it going from then on. On an
    /// inactive or destroyed owner nothing runs (the sequence is dropped) and a warning is logged.
    SequenceHandle Start(Behaviour& owner, Sequence sequence);
    void Stop(uint32_t index, uint32_t generation);
    bool IsRunning(uint32_t index, uint32_t generation) const;
    /// Stops every sequence `owner` started, oldest first.
    void StopAll(Behaviour& owner);
    /// Sequences started and not yet ended or stopped.
    uint32_t RunningCount() const { return liveCount_; }

    /// Called by the awaitables of Sequence.h when a sequence of this runner suspends.
    void Suspend(uint32_t task, co::coroutine_handle<> leaf, const detail::SequenceWait& wait);

    void AfterPhysicsStep() override;
    void FrameUpdate() override;
    void OnEntityActiveChanged(Entity& entity, bool active) override;
    void OnComponentDestroyed(Component& component) override;

  private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Task {
        Sequence::Handle root;        ///< Owned; destroying it destroys awaited children too.
        co::coroutine_handle<> leaf;  ///< The innermost suspended coroutine, resumed next.
        Behaviour* owner = nullptr;
        Entity* entity = nullptr;  ///< The owner's; read only while the owner is live.
        ObjectId ownerId;
        uint32_t epoch = 0;            ///< The entity's activation epoch at start.
        uint32_t generation = 1;       ///< Handles name a task by index and generation.
        uint32_t serial = 0;           ///< Bumped on every suspension; list entries carry it.
        uint32_t prevOfOwner = kNone;  ///< The owner's tasks form a list through the slots.
        uint32_t nextOfOwner = kNone;
        detail::WaitKind wait = detail::WaitKind::NextFrame;
        bool live = false;
        bool running = false;  ///< Inside resume(): stopping is deferred to its end.
        bool stopRequested = false;
        uint64_t readyAt = 0;  ///< First frame (or physics step) it may resume in.
        double until = 0;      ///< Clock reading for time waits.
        bool (*condition)(void*) = nullptr;
        void* context = nullptr;
    };
    struct Entry {
        uint32_t task;
        uint32_t serial;
    };

    uint32_t Allocate();
    void Free(uint32_t index);
    void Resume(uint32_t index);
    void RequestStop(uint32_t index);
    bool OwnerGone(const Task& task) const;
    bool IsDue(uint32_t index);
    void Link(uint32_t index, Behaviour& owner);
    void Unlink(uint32_t index);
    /// One pass over a wait list: resumes the due, keeps the rest, then appends what suspended
    /// during the pass, so the list stays in order of suspension.
    template <typename Due>
    void Pump(std::vector<Entry>& waiting, std::vector<Entry>& scratch, Due due);

    World& world_;
    std::vector<Task> tasks_;
    std::vector<uint32_t> free_;
    std::vector<Entry> frameWaits_;
    std::vector<Entry> physicsWaits_;
    std::vector<Entry> scratch_;
    uint32_t liveCount_ = 0;
    bool inAfterPhysics_ = false;
};

}  // namespace engine
