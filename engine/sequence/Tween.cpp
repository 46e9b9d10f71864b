/*
 * Builder calls on a tween handle, each of which looks its record up again in the manager by index
 * and generation. Once the tween has ended the lookup fails, so a setter changes nothing and still
 * returns the handle for chaining. Sequence calls work out a start time and leave the checks and
 * the insertion to the manager's Place.
 */
#include "engine/sequence/Tween.h"

#include <cassert>

#include "engine/core/Object.h"

namespace engine {

bool Tween::IsActive() const {
    return manager_ && manager_->Find(index_, generation_);
}

void Tween::Kill(bool complete) {
    if (manager_ && manager_->Find(index_, generation_)) manager_->Kill(index_, complete);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) r->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr)
        r->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        assert(r->parent == UINT32_MAX && "set a sequence's tweens' loops before appending them");
        // Any negative count becomes -1 (endless) and 0 becomes 1: -5 gives -1, 3 stays 3.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        const Clock clock = realtime ? Clock::Real : Clock::Game;
        if (r->clock != clock) {
            // Keep the time already elapsed, now counted on the other clock.
            const double elapsed = manager_->Now(r->clock) - r->startClock;
            r->clock = clock;
            r->startClock = manager_->Now(clock) - elapsed;
        }
    }
    return *this;
}

Tween& Tween::SetLink(Object& object) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr)
        r->link = WeakRef<Object>(&object);
    return *this;
}

Tween& Tween::OnComplete(Callback fn) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) r->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) r->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        manager_->Place(index_, r->duration, tween, true);
    }
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        // lastStart is 0 until a tween is placed, so a first Join starts with the sequence.
        manager_->Place(index_, r->lastStart, tween, true);
    }
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween tween) {
    if (manager_ && manager_->Find(index_, generation_)) manager_->Place(index_, atSeconds, tween, true);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        assert(!r->started && "a sequence cannot change once it has started");
        // Only the end moves; lastStart stays, so a later Join still lines up with the last placed
        // tween.
        if (!r->started && seconds > 0) r->duration += seconds;
    }
    return *this;
}

Tween& Tween::AppendCallback(Callback fn) {
    if (auto* r = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        const double end = r->duration;
        // The call's own clock no longer matters here, as the sequence hands its children their
        // time. Passing false keeps the join point on the last real tween.
        manager_->Place(index_, end, manager_->DelayedCall(0, std::move(fn)), false);
    }
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, Callback fn) {
    if (manager_ && manager_->Find(index_, generation_)) {
        manager_->Place(index_, atSeconds, manager_->DelayedCall(0, std::move(fn)), false);
    }
    return *this;
}

}  // namespace engine
