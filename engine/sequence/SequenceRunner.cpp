/*
 * Runs coroutine sequences from a table of reusable task slots. Starting one fills a slot and
 * resumes the coroutine until it suspends, which records its wait and queues an entry on the frame
 * or physics list. The stage callbacks pump those lists, resume what is due and free what has
 * ended. Resuming, testing a predicate or destroying a frame can run user code that re-enters the
 * runner and reallocates the table, so slots are looked up again by index afterwards. Generations
 * expose stale handles, and serials expose stale list entries.
 */
#include "engine/sequence/SequenceRunner.h"

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Clock.h"

namespace engine {

// Works for roots and awaited children alike: ChildAwaiter copies the runner and task into the
// child's promise, so the handle passed here is the innermost coroutine while the task is still
// the root's.
void detail::SuspendSequence(Sequence::Handle sequence, const SequenceWait& wait) {
    Sequence::promise_type& promise = sequence.promise();
    assert(promise.runner && "a sequence runs only once started with StartSequence or awaited by one");
    promise.runner->Suspend(promise.task, sequence, wait);
}

SequenceRunner::SequenceRunner(World& world) : world_(world) {}

SequenceRunner::~SequenceRunner() {
    // Owners have all been destroyed (and their sequences stopped) by now; this only guards
    // against leaks, so it does not touch owners.
    std::vector<Sequence::Handle> roots;
    // Every record is cleared before any frame is destroyed, so a local's destructor that uses a
    // sequence handle finds no live task and cannot destroy a frame twice.
    for (Task& task : tasks_) {
        if (task.live) roots.push_back(task.root);
        task = Task{};
    }
    for (Sequence::Handle root : roots) root.destroy();
}

// --- Starting and stopping ---------------------------------------------------------------------

SequenceHandle SequenceRunner::Start(Behaviour& owner, Sequence sequence) {
    if (!sequence) return {};
    Entity& entity = owner.GetEntity();
    // Returning here leaves the frame owned by the parameter, whose destructor destroys it without
    // running the body.
    if (!owner.IsAlive() || !entity.ActiveInHierarchy()) {
        Log::Warning(Format("Sequence couldn't be started on '{0}': the entity is {1}", entity.Name(),
                            owner.IsAlive() ? "inactive" : "destroyed"));
        return {};
    }
    const uint32_t index = Allocate();
    Task& task = tasks_[index];
    // From here the task owns the frame, and Free destroys it.
    task.root = sequence.Release();
    task.leaf = task.root;
    task.owner = &owner;
    task.entity = &entity;
    task.ownerId = owner.InstanceId();
    task.epoch = entity.ActivationEpoch();
    task.root.promise().runner = this;
    task.root.promise().task = index;
    // Linked before the first resume, so a StopAll made by the sequence itself during that run
    // already finds it.
    Link(index, owner);
    // Built before Resume: the sequence may end in its first run, which changes the slot's
    // generation, or start others, which can leave the task reference dangling. The handle then
    // correctly reads as not running.
    const SequenceHandle handle(this, index, task.generation);
    Resume(index);
    return handle;
}

void SequenceRunner::Stop(uint32_t index, uint32_t generation) {
    if (IsRunning(index, generation)) RequestStop(index);
}

bool SequenceRunner::IsRunning(uint32_t index, uint32_t generation) const {
    return index < tasks_.size() && tasks_[index].live && tasks_[index].generation == generation &&
           !tasks_[index].stopRequested;
}

void SequenceRunner::StopAll(Behaviour& owner) {
    if (owner.firstSequence_ == kNone) return;
    // Destructors of the stopped sequences' locals may start or stop others: work from a copy.
    std::vector<std::pair<uint32_t, uint32_t>> victims;
    for (uint32_t i = owner.firstSequence_; i != kNone; i = tasks_[i].nextOfOwner) {
        victims.emplace_back(i, tasks_[i].generation);
    }
    // The owner's list has the newest sequence at its head, so walking the copy backwards stops
    // the oldest first. Stop compares generations, so a victim that an earlier destructor already
    // ended is skipped, even if its slot was reused.
    for (auto it = victims.rbegin(); it != victims.rend(); ++it) Stop(it->first, it->second);
}

void SequenceRunner::RequestStop(uint32_t index) {
    Task& task = tasks_[index];
    // A coroutine must not be destroyed while it is executing, so a running task is only marked;
    // Resume or IsDue frees it once control is back.
    if (task.running) {
        task.stopRequested = true;
    } else {
        Free(index);
    }
}

// May grow tasks_, which invalidates references to tasks held by callers.
uint32_t SequenceRunner::Allocate() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(tasks_.size());
        tasks_.emplace_back();
    }
    tasks_[index].live = true;
    ++liveCount_;
    return index;
}

void SequenceRunner::Free(uint32_t index) {
    Task& task = tasks_[index];
    // Not const: the older library's handle has no const destroy().
    Sequence::Handle root = task.root;
    // Must come before the reset below, which wipes the owner and the list links.
    Unlink(index);
    const uint32_t generation = task.generation + 1;
    // The serial survives the reset and moves on, so entries still queued for the old task cannot
    // match a later one in this slot. With an entry at serial 4, freeing makes it 5 and the next
    // suspension 6.
    const uint32_t serial = task.serial + 1;
    task = Task{};
    // Wrapping past the largest value skips 0, the generation of a default-constructed handle.
    task.generation = generation == 0 ? 1 : generation;
    task.serial = serial;
    free_.push_back(index);
    --liveCount_;
    // Last, as the locals' destructors may start and stop sequences (and so touch tasks_).
    root.destroy();
}

// Inserts at the head; the new task's prevOfOwner is already kNone, which is how Unlink recognises
// the head.
void SequenceRunner::Link(uint32_t index, Behaviour& owner) {
    Task& task = tasks_[index];
    task.nextOfOwner = owner.firstSequence_;
    if (owner.firstSequence_ != kNone) tasks_[owner.firstSequence_].prevOfOwner = index;
    owner.firstSequence_ = index;
    owner.runner_ = this;
}

void SequenceRunner::Unlink(uint32_t index) {
    Task& task = tasks_[index];
    if (task.prevOfOwner != kNone) {
        tasks_[task.prevOfOwner].nextOfOwner = task.nextOfOwner;
    } else {
        task.owner->firstSequence_ = task.nextOfOwner;
    }
    if (task.nextOfOwner != kNone) tasks_[task.nextOfOwner].prevOfOwner = task.prevOfOwner;
}

// --- Running --------------------------------------------------------------------------------

void SequenceRunner::Resume(uint32_t index) {
    co::coroutine_handle<> leaf = tasks_[index].leaf;
    // The next suspension stores a new leaf, possibly a different coroutine from the one resumed
    // here.
    tasks_[index].leaf = {};
    tasks_[index].running = true;
    leaf.resume();
    // The sequence may have started others meanwhile: tasks_ may have moved.
    Task& task = tasks_[index];
    task.running = false;
    // Checking the root is enough: a child that ends passes control straight to its parent within
    // the same resume call.
    if (task.stopRequested || task.root.done()) Free(index);
}

void SequenceRunner::Suspend(uint32_t index, co::coroutine_handle<> leaf, const detail::SequenceWait& wait) {
    Task& task = tasks_[index];
    const Time& time = world_.GetTime();
    task.leaf = leaf;
    task.wait = wait.kind;
    // Makes any earlier list entry of this task stale, so one suspension can cause at most one
    // resume.
    ++task.serial;
    if (wait.kind == detail::WaitKind::PhysicsStep) {
        // During a FixedUpdate or a physics event the step under way still counts.
        const bool stepUnderWay = time.InFixedStep() && !inAfterPhysics_;
        // With a step count of 5, a wait made during the step is ready at 5. One made while
        // AfterPhysicsStep is resuming sequences is ready at 6, so a loop of physics waits runs
        // once per step.
        task.readyAt = time.FixedStepCount() + (stepUnderWay ? 0 : 1);
        physicsWaits_.push_back({index, task.serial});
        return;
    }
    if (wait.kind == detail::WaitKind::GameSeconds) task.until = time.GameTime() + wait.seconds;
    if (wait.kind == detail::WaitKind::RealSeconds) task.until = time.UnscaledTime() + wait.seconds;
    task.condition = wait.condition;
    // Points into the suspended coroutine's frame, so it stays valid until the task is resumed or
    // freed.
    task.context = wait.context;
    // Suspended in stage 2, the frame update of this same frame is already "the next frame".
    task.readyAt = time.FrameCount() + (time.InFixedStep() ? 0 : 1);
    frameWaits_.push_back({index, task.serial});
}

bool SequenceRunner::OwnerGone(const Task& task) const {
    // Liveness is tested first because the entity pointer may be read only while the owner is
    // live.
    return !Object::IsLive(task.ownerId) || task.entity->ActivationEpoch() != task.epoch;
}

bool SequenceRunner::IsDue(uint32_t index) {
    const Task& task = tasks_[index];
    const Time& time = world_.GetTime();
    // Applies to time waits too, so a wait of 0 seconds still lasts until the next frame update.
    if (time.FrameCount() < task.readyAt) return false;
    switch (task.wait) {
        case detail::WaitKind::NextFrame:
            return true;
        case detail::WaitKind::GameSeconds:
            return time.GameTime() + detail::kClockSlack >= task.until;
        case detail::WaitKind::RealSeconds:
            return time.UnscaledTime() + detail::kClockSlack >= task.until;
        case detail::WaitKind::PhysicsStep:
            return false;
        case detail::WaitKind::Condition:
            break;
    }
    // The predicate lives in the sequence's frame and may stop the sequence: guard the frame.
    tasks_[index].running = true;
    const bool holds = task.condition(task.context);
    Task& after = tasks_[index];
    after.running = false;
    // Stop could only set the flag while the predicate ran. After the free, Pump sees that the
    // slot no longer matches and drops the entry.
    if (after.stopRequested) {
        Free(index);
        return false;
    }
    return holds;
}

template <typename Due>
void SequenceRunner::Pump(std::vector<Entry>& waiting, std::vector<Entry>& scratch, Due due) {
    // Waits added during the pass are not visited by it, so a sequence that suspends again at once
    // cannot keep the loop going.
    scratch.swap(waiting);  // what suspends during the pass lands in the (empty) `waiting`
    size_t kept = 0;
    for (size_t i = 0; i < scratch.size(); ++i) {
        const Entry entry = scratch[i];
        const Task& task = tasks_[entry.task];
        if (!task.live || task.serial != entry.serial) continue;  // stopped meanwhile
        if (OwnerGone(task)) {
            RequestStop(entry.task);
            continue;
        }
        if (!due(entry.task)) {
            // The due check may have run a predicate that freed this task or moved tasks_, hence
            // the fresh lookup. Kept entries are packed to the front; kept never exceeds i, so no
            // unread entry is overwritten.
            if (tasks_[entry.task].live && tasks_[entry.task].serial == entry.serial) scratch[kept++] = entry;
            continue;
        }
        Resume(entry.task);
    }
    scratch.resize(kept);
    // If A, B and C wait and only B is due and suspends again, the list becomes A, C, B.
    scratch.insert(scratch.end(), waiting.begin(), waiting.end());
    waiting.swap(scratch);
    scratch.clear();
}

void SequenceRunner::AfterPhysicsStep() {
    if (physicsWaits_.empty()) return;
    // Tells Suspend that the current step is already spent for sequences resumed in this pass.
    inAfterPhysics_ = true;
    const uint64_t step = world_.GetTime().FixedStepCount();
    Pump(physicsWaits_, scratch_, [this, step](uint32_t index) { return step >= tasks_[index].readyAt; });
    inAfterPhysics_ = false;
}

void SequenceRunner::FrameUpdate() {
    if (frameWaits_.empty()) return;
    Pump(frameWaits_, scratch_, [this](uint32_t index) { return IsDue(index); });
}

// --- Owners leaving --------------------------------------------------------------------------

void SequenceRunner::OnEntityActiveChanged(Entity& entity, bool active) {
    // Sequences stopped by deactivation are not restarted when the entity becomes active again.
    if (active) return;
    // Index loop: a stopped sequence's destructors may add components.
    const auto& components = entity.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (behaviour && behaviour->firstSequence_ != kNone) StopAll(*behaviour);
    }
}

void SequenceRunner::OnComponentDestroyed(Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (behaviour && behaviour->firstSequence_ != kNone) StopAll(*behaviour);
}

}  // namespace engine
