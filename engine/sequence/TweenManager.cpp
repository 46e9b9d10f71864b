/*
 * Plays tweens from a pool of records that handles address by index and generation. Each frame,
 * FrameUpdate gives every living top-level record its elapsed time through Goto, which takes the
 * start value once, applies the current value and runs the callbacks; a sequence passes its time
 * on to its children through the same Goto. Ending happens in two steps: MarkDead makes handles
 * stale at once, while Compact frees the records after the playing loop, so a callback may kill
 * its own tween without destroying what is still running. Target checks must come before Goto,
 * because Apply uses the raw entity pointer.
 */
#include "engine/sequence/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// A reference that was never set has no id and does not count as gone, so tweens without a target
// or link live on.
bool Gone(const WeakRef<Object>& ref) {
    return !ref.Id().IsNone() && !Object::IsLive(ref.Id());
}

// Exactly `from` at the start and exactly `to` at the end, whatever the rounding of the ease.
Vec3 Mix(Vec3 from, Vec3 to, float t, float eased) {
    if (t >= 1) return to;
    if (t <= 0) return from;
    return from + (to - from) * eased;
}

// The punch's offset, as a fraction of its strength, at progress t: a sine whose amplitude decays
// linearly to 0; swings below the start are scaled by the elasticity.
float PunchOffset(float t, int vibrations, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    // With 2 vibrations and elasticity 0.5, t = 0.25 gives 0.75 * 1 = 0.75, and t = 0.75 gives
    // 0.25 * -0.5 = -0.125.
    float swing = std::sin(kPi * static_cast<float>(vibrations) * t);
    if (swing < 0) swing *= elasticity;
    return (1 - t) * swing;
}
}  // namespace

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() = default;

TweenManager& Tweens(World& world) {
    return world.Service<TweenManager>();
}

// --- Creating -------------------------------------------------------------------------------

Tween TweenManager::Create(Kind kind, double duration, Ease ease, Clock clock) {
    // Freed slots are reused before the deque grows. The slot's generation was raised when its
    // last tween died, so old handles do not match the new one.
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    r.state = State::Alive;
    r.kind = kind;
    r.ease = ease;
    r.clock = clock;
    r.duration = duration < 0 ? 0 : duration;
    r.startClock = Now(clock);
    // A tween meant for a sequence enters this list too; Place marks it as a child and the next
    // Compact drops its entry.
    active_.push_back(index);
    return Tween(this, index, r.generation);
}

Tween TweenManager::CreateTransform(Kind kind, Entity& target, Vec3 to, float duration) {
    const Tween tween = Create(kind, duration, defaultEase_);
    Record& r = records_[tween.index_];
    r.target = WeakRef<Object>(&target);
    // The raw pointer spares a lookup at each update, but it may be followed only after
    // TargetsGone has checked the weak reference.
    r.entity = &target;
    r.to = to;
    return tween;
}

Tween TweenManager::Move(Entity& target, Vec3 to, float duration) {
    return CreateTransform(Kind::Move, target, to, duration);
}

Tween TweenManager::MoveLocal(Entity& target, Vec3 to, float duration) {
    return CreateTransform(Kind::MoveLocal, target, to, duration);
}

Tween TweenManager::Jump(Entity& target, Vec3 to, float height, int jumps, float duration) {
    const Tween tween = CreateTransform(Kind::Jump, target, to, duration);
    records_[tween.index_].height = height;
    records_[tween.index_].count = std::max(1, jumps);
    return tween;
}

Tween TweenManager::JumpLocal(Entity& target, Vec3 to, float height, int jumps, float duration) {
    const Tween tween = Jump(target, to, height, jumps, duration);
    // Changing the kind afterwards is enough, since it is first read when the tween starts
    // playing.
    records_[tween.index_].kind = Kind::JumpLocal;
    return tween;
}

Tween TweenManager::Scale(Entity& target, Vec3 to, float duration) {
    return CreateTransform(Kind::Scale, target, to, duration);
}

Tween TweenManager::PunchScale(Entity& target, Vec3 strength, float duration, int vibrations,
                               float elasticity) {
    const Tween tween = CreateTransform(Kind::Punch, target, strength, duration);
    Record& r = records_[tween.index_];
    // PunchOffset does its own shaping, so the default ease is replaced. The record's `to` holds
    // the strength here, not an end scale.
    r.ease = Ease::Linear;
    r.count = std::max(1, vibrations);
    r.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return tween;
}

Tween TweenManager::Fade(Object& target, FloatGetter get, FloatSetter set, float to, float duration) {
    const Tween tween = Create(Kind::Float, duration, defaultEase_);
    Record& r = records_[tween.index_];
    r.target = WeakRef<Object>(&target);
    r.get = std::move(get);
    r.set = std::move(set);
    r.to.x = to;
    return tween;
}

Tween TweenManager::Value(float from, float to, float duration, FloatSetter onValue) {
    const Tween tween = Create(Kind::Float, duration, defaultEase_);
    Record& r = records_[tween.index_];
    r.set = std::move(onValue);
    // Without a getter, TakeStartValue leaves this start value alone.
    r.from.x = from;
    r.to.x = to;
    return tween;
}

Tween TweenManager::DelayedCall(float seconds, Callback fn) {
    // The wait is the tween's duration, not its delay: the action runs on completion, and a
    // SetDelay adds to the wait.
    const Tween tween = Create(Kind::Call, seconds, Ease::Linear, Clock::Real);
    records_[tween.index_].action = std::move(fn);
    return tween;
}

Tween TweenManager::CreateSequence() {
    // The length starts at 0 and grows as tweens and intervals are added.
    return Create(Kind::Sequence, 0, Ease::Linear);
}

// --- Lookup --------------------------------------------------------------------------------

TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    Record& r = records_[index];
    // The state test turns away dead records that still wait to be freed; the generation test
    // turns away handles from a slot's earlier use.
    return r.state == State::Alive && r.generation == generation ? &r : nullptr;
}

const TweenManager::Record* TweenManager::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Find(index, generation);
}

double TweenManager::Now(Clock clock) const {
    const Time& time = world_.GetTime();
    return clock == Clock::Real ? time.UnscaledTime() : time.GameTime();
}

double TweenManager::TotalLength(const Record& r) {
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return r.delay + r.duration * std::max(r.loops, 1);
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t index : active_) {
        const Record& r = records_[index];
        if (r.state == State::Alive && r.parent == kNone) ++count;
    }
    return count;
}

// --- Playing -------------------------------------------------------------------------------

void TweenManager::FrameUpdate() {
    // Tweens created by these updates' callbacks wait for the next frame.
    const size_t count = active_.size();
    // Goes by index because callbacks may append to active_ and reallocate it. Nothing is removed
    // until Compact, so positions stay put.
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = active_[k];
        Record& r = records_[index];
        if (r.state != State::Alive || r.parent != kNone) continue;
        if (TargetsGone(index)) {
            MarkDead(index);
            continue;
        }
        Goto(index, Now(r.clock) - r.startClock);
        if (r.completed && r.state == State::Alive) MarkDead(index);
    }
    Compact();
}

// `time` counts from the tween's creation, or from its start within a sequence, and includes the
// delay. Example with delay 1, duration 2 and 3 loops: time 6 gives local 5, loop 2, phase 0.5;
// time 7 gives local 6 and completes.
void TweenManager::Goto(uint32_t index, double time) {
    Record& r = records_[index];
    if (time + detail::kClockSlack < r.delay) return;
    const double local = std::max(0.0, time - r.delay);
    if (!r.started) {
        r.started = true;
        TakeStartValue(r);
    }
    r.position = local;
    const bool endless = r.loops < 0;
    // A zero duration completes at once even when endless, which also keeps the divisions below
    // away from 0.
    bool done = r.duration <= 0 || (!endless && local + detail::kClockSlack >= r.duration * r.loops);
    int loop;
    double phase;
    if (done) {
        // The last loop's index decides where a yoyo ends: with 2 loops it is 1, so the tween
        // finishes on its start value.
        loop = std::max(r.loops, 1) - 1;
        phase = 1;
    } else {
        loop = static_cast<int>(std::floor(local / r.duration));
        phase = (local - loop * r.duration) / r.duration;
    }
    if (r.kind == Kind::Sequence) {
        if (!AdvanceSequence(index, loop, phase)) return;
    } else {
        Apply(r, loop, phase);
    }
    // The setter just called may have killed this tween. The record itself stays valid until
    // Compact, so its state can still be read.
    if (r.state != State::Alive) return;
    if (r.onUpdate) r.onUpdate();
    if (!done || r.completed || r.state != State::Alive) return;
    // Set before the callbacks, so a Kill with `complete` from inside one finds the tween finished
    // and does not run them again.
    r.completed = true;
    if (r.action) r.action();
    if (r.onComplete && r.state == State::Alive) r.onComplete();
}

// Runs once per record: RestartChildren leaves `started` set, so a child in a looping sequence
// reuses the start value of its first loop.
void TweenManager::TakeStartValue(Record& r) {
    Transform* transform = r.entity ? &r.entity->GetTransform() : nullptr;
    switch (r.kind) {
        case Kind::Move:
        case Kind::Jump:
            r.from = transform->Position();
            break;
        case Kind::MoveLocal:
        case Kind::JumpLocal:
            r.from = transform->LocalPosition();
            break;
        case Kind::Scale:
        case Kind::Punch:
            r.from = transform->LocalScale();
            break;
        case Kind::Float:
            if (r.get) r.from.x = r.get();
            break;
        case Kind::Call:
        case Kind::Sequence:
            break;
    }
}

void TweenManager::Apply(Record& r, int loop, double phase) {
    float t = static_cast<float>(phase);
    // Mirrored before easing, so odd loops retrace the same curve backwards: phase 0.25 is
    // evaluated at 0.75.
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    const float eased = Evaluate(r.ease, t);
    switch (r.kind) {
        case Kind::Move:
            r.entity->GetTransform().SetPosition(Mix(r.from, r.to, t, eased));
            break;
        case Kind::MoveLocal:
            r.entity->GetTransform().SetLocalPosition(Mix(r.from, r.to, t, eased));
            break;
        case Kind::Jump:
        case Kind::JumpLocal: {
            Vec3 p = Mix(r.from, r.to, t, eased);
            if (t > 0 && t < 1) {
                const float arcs = eased * static_cast<float>(r.count);
                const float q = arcs - std::floor(arcs);
                // 4q(1-q) is 0 at both ends of an arc and 1 in its middle. With height 3 and 2
                // jumps, eased 0.25 gives q = 0.5 and a lift of 3; eased 0.5 gives q = 0, a
                // landing.
                p.y += r.height * 4 * q * (1 - q);
            }
            Transform& transform = r.entity->GetTransform();
            if (r.kind == Kind::Jump) {
                transform.SetPosition(p);
            } else {
                transform.SetLocalPosition(p);
            }
            break;
        }
        case Kind::Scale:
            r.entity->GetTransform().SetLocalScale(Mix(r.from, r.to, t, eased));
            break;
        case Kind::Punch:
            r.entity->GetTransform().SetLocalScale(r.from + r.to * PunchOffset(eased, r.count, r.elasticity));
            break;
        case Kind::Float:
            if (r.set) r.set(Mix(r.from, r.to, t, eased).x);
            break;
        case Kind::Call:
        case Kind::Sequence:
            break;
    }
}

// Returns false when a callback killed the sequence, telling Goto to stop. Example: duration 2,
// currentLoop 0 and a late frame at 4.5 plays out loop 0, then all of loop 1, resets the children
// and goes to phase 0.25 of loop 2.
bool TweenManager::AdvanceSequence(uint32_t index, int loop, double phase) {
    Record& s = records_[index];
    // Loops left behind since the last update are played out first, so their callbacks run.
    while (s.currentLoop < loop) {
        if (!RunElements(index, s.duration)) return false;
        RestartChildren(index);
        ++s.currentLoop;
    }
    // The sequence's ease bends its whole timeline. The exact duration is used at the end so that
    // rounding cannot leave the last children short of completing.
    const double time = phase >= 1 ? s.duration : Evaluate(s.ease, static_cast<float>(phase)) * s.duration;
    return RunElements(index, time);
}

// Children run in start order, which chaining relies on. With two one-second moves appended, a
// step from 0.9 to 1.5 first completes the first move, then starts the second from where it ended.
bool TweenManager::RunElements(uint32_t index, double time) {
    Record& s = records_[index];
    for (size_t k = 0; k < s.elements.size(); ++k) {
        const Element element = s.elements[k];
        if (element.start > time + detail::kClockSlack) break;
        // A finished child is left alone until the next loop, so its callbacks do not repeat and
        // it does not overwrite a later tween on the same target.
        if (records_[element.child].completed) continue;
        Goto(element.child, time - element.start);
        if (s.state != State::Alive) return false;
    }
    return true;
}

void TweenManager::RestartChildren(uint32_t index) {
    for (const Element& element : records_[index].elements) {
        Record& child = records_[element.child];
        child.completed = false;
        if (child.kind == Kind::Sequence) {
            // A nested sequence has to count its own loops from 0 again, or its catch-up loop
            // would not run.
            child.currentLoop = 0;
            RestartChildren(element.child);
        }
    }
}

// --- Ending --------------------------------------------------------------------------------

bool TweenManager::TargetsGone(uint32_t index) const {
    const Record& r = records_[index];
    if (Gone(r.target) || Gone(r.link)) return true;
    for (const Element& element : r.elements) {
        if (TargetsGone(element.child)) return true;
    }
    return false;
}

bool TweenManager::RefersTo(uint32_t index, ObjectId id) const {
    const Record& r = records_[index];
    if (r.target.Id() == id || r.link.Id() == id) return true;
    for (const Element& element : r.elements) {
        if (RefersTo(element.child, id)) return true;
    }
    return false;
}

int TweenManager::Kill(const Object& target, bool complete) {
    int killed = 0;
    // Completing a tween can run callbacks that create tweens; the fixed count leaves those out.
    // The state test below skips any that such a callback has already killed.
    const size_t count = active_.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = active_[k];
        const Record& r = records_[index];
        if (r.state != State::Alive || r.parent != kNone || !RefersTo(index, target.InstanceId())) continue;
        Kill(index, complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
    for (uint32_t index : active_) {
        const Record& r = records_[index];
        if (r.state == State::Alive && r.parent == kNone && RefersTo(index, target.InstanceId())) return true;
    }
    return false;
}

void TweenManager::Kill(uint32_t index, bool complete) {
    Record& r = records_[index];
    if (r.state != State::Alive || r.parent != kNone) return;
    // Finish applies end values through the entity, so with a destroyed target the tween just
    // dies, without OnComplete.
    if (complete && !TargetsGone(index)) Finish(index);
    if (r.state == State::Alive) MarkDead(index);
}

void TweenManager::Finish(uint32_t index) {
    Record& r = records_[index];
    if (r.completed) return;
    if (r.loops < 0) {
        // An endless tween ends with its current loop.
        r.loops = (r.duration > 0 ? static_cast<int>(r.position / r.duration) : 0) + 1;
    }
    Goto(index, r.delay + r.duration * r.loops);
}

// Leaves the callbacks in place, since one of them may be what is running now.
void TweenManager::MarkDead(uint32_t index) {
    Record& r = records_[index];
    if (r.state != State::Alive) return;
    r.state = State::Dead;
    // Raising the generation cuts off existing handles at once. On wrap-around 0 is skipped, as it
    // is what an empty handle carries.
    if (++r.generation == 0) r.generation = 1;
    compactionDue_ = true;
    for (const Element& element : r.elements) MarkDead(element.child);
}

void TweenManager::Compact() {
    if (!compactionDue_) return;
    // Cleared first, so a tween that dies while records are being freed asks for another pass next
    // frame.
    compactionDue_ = false;
    size_t kept = 0;
    for (size_t k = 0; k < active_.size(); ++k) {
        const uint32_t index = active_[k];
        const Record& r = records_[index];
        if (r.parent != kNone) continue;  // taken over by a sequence, which frees it
        if (r.state == State::Dead) dying_.push_back(index);
        if (r.state != State::Alive) continue;
        active_[kept++] = index;
    }
    // The list must be final before freeing: Free resets a child's parent, and a tween created by
    // a destructor appends itself here.
    active_.resize(kept);
    // Freed only now: releasing callbacks may run destructors that create tweens.
    for (size_t k = 0; k < dying_.size(); ++k) Free(dying_[k]);
    dying_.clear();
}

// Resets the record but keeps its generation, so handles to the old tween stay stale when the slot
// is used again.
void TweenManager::Free(uint32_t index) {
    std::vector<Element> elements;
    elements.swap(records_[index].elements);
    const uint32_t generation = records_[index].generation;
    {
        // The old contents are destroyed at the end of this block, once the slot is reset and
        // listed as free. A destructor that creates a tween may therefore take this very slot.
        Record old = std::move(records_[index]);
        records_[index] = Record{};
        records_[index].generation = generation;
        free_.push_back(index);
    }
    // Children are not in active_, so their sequence is what frees them. The list was moved out
    // first because the record may be in use again by now.
    for (const Element& element : elements) Free(element.child);
}

// --- Sequences -----------------------------------------------------------------------------

void TweenManager::Place(uint32_t sequence, double start, Tween tween, bool movesJoinPoint) {
    Record& s = records_[sequence];
    Record* child = tween.manager_ == this ? Find(tween.index_, tween.generation_) : nullptr;
    assert(s.kind == Kind::Sequence && "Append, Join and Insert are for sequences");
    assert(!s.started && "a sequence cannot change once it has started");
    assert(child && child != &s && child->parent == kNone && !child->started && child->loops >= 0 &&
           "a sequence takes a fresh, finite tween that is in no other sequence");
    // Repeats the asserts' conditions, so a build without asserts ignores the call. An endless
    // child is refused because the sequence's length needs a finite total.
    if (s.kind != Kind::Sequence || s.started || !child || child == &s || child->parent != kNone ||
        child->started || child->loops < 0) {
        return;
    }
    // From here on FrameUpdate and Kill pass the child over; it plays and dies with its sequence.
    child->parent = sequence;
    compactionDue_ = true;  // its entry in the active list goes
    const Element element{start < 0 ? 0 : start, tween.index_};
    // Goes after elements with an equal start, so these run in the order they were added: a new 1
    // in 0, 1, 2 lands just before the 2.
    auto at = std::upper_bound(s.elements.begin(), s.elements.end(), element.start,
                               [](double t, const Element& e) { return t < e.start; });
    s.elements.insert(at, element);
    if (movesJoinPoint) s.lastStart = element.start;
    // Only an element that reaches past the end lengthens the sequence: in one of length 3, a 0.5
    // second tween at 1 leaves 3, and at 2.8 makes it 3.3.
    s.duration = std::max(s.duration, element.start + TotalLength(*child));
}

}  // namespace engine
