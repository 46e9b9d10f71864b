/*
 * Turns begin and end of contact into component callbacks in two phases. The Record overloads only
 * queue events through Push, because Box2D's world is locked during a step and handlers may change
 * it. Deliver later sorts the queue in rounds and hands each event to DeliverOne, which filters it
 * through the set of entered pairs and sends it to both sides. That set is a hash table updated
 * during delivery, not during recording, so it reflects what handlers were told.
 */
#include "engine/physics/ContactEvents.h"

#include <algorithm>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool Less(ObjectId a, ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}
}  // namespace

void ContactEvents::BeginContact(b2Contact* contact) {
    Record(contact, true);
}
void ContactEvents::EndContact(b2Contact* contact) {
    Record(contact, false);
}

void ContactEvents::Record(b2Contact* contact, bool begin) {
    // Muting covers only Box2D's callbacks; the overload for trigger movers still records.
    if (muted_) return;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    // Solid contacts have no exit hook.
    if (!begin && !trigger) return;
    const Kind kind = !trigger ? Kind::CollisionEnter : begin ? Kind::TriggerEnter : Kind::TriggerExit;
    Push(kind, ColliderOf(fa), ColliderOf(fb));
}

void ContactEvents::Record(Collider& a, Collider& b, bool begin) {
    Push(begin ? Kind::TriggerEnter : Kind::TriggerExit, &a, &b);
}

void ContactEvents::Push(Kind kind, Collider* a, Collider* b) {
    // The body's entity is looked up while recording, since the collider may be detached by the
    // time its event goes out.
    auto bodyEntity = [](const Collider* c) -> Entity* {
        const Body* body = c->AttachedBody();
        return body && &body->GetEntity() != &c->GetEntity() ? &body->GetEntity() : nullptr;
    };
    // Box2D's choice of A and B follows its proxy ids; the side created first hears first.
    if (b->CreationOrder() < a->CreationOrder()) std::swap(a, b);
    queue_.push_back({kind, a, b, bodyEntity(a), bodyEntity(b), a->CreationOrder(), b->CreationOrder()});
}

void ContactEvents::SortRound(size_t from) {
    auto before = [](const Event& x, const Event& y) {
        return x.orderA != y.orderA ? x.orderA < y.orderA : x.orderB < y.orderB;
    };
    const auto first = queue_.begin() + static_cast<std::ptrdiff_t>(from);
    // A step's few events: an insertion sort, stable and without the buffer stable_sort takes.
    if (queue_.end() - first > 64) {
        std::stable_sort(first, queue_.end(), before);
        return;
    }
    // Starts at the second event, or at the end if the range is empty. The strict comparison never
    // moves an event past an equal one, so an exit stays before the enter recorded after it.
    for (auto it = first + (first != queue_.end() ? 1 : 0); it < queue_.end(); ++it) {
        const Event e = *it;
        auto hole = it;
        for (; hole != first && before(e, *(hole - 1)); --hole) *hole = *(hole - 1);
        *hole = e;
    }
}

void ContactEvents::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    // In rounds: what handlers add while one round goes out is sorted and delivered as the next.
    size_t i = 0;
    while (i < queue_.size()) {
        // Fixes the end of this round. With 3 events queued and 2 more added by handlers, the
        // first round sends 0 to 2, then 3 and 4 are sorted and sent as the second.
        const size_t end = queue_.size();
        SortRound(i);
        for (; i < end; ++i) {
            // A copy, because a handler that adds events can make the queue reallocate.
            const Event event = queue_[i];
            DeliverOne(event);
        }
    }
    queue_.clear();
    delivering_ = false;
}

void ContactEvents::DeliverOne(const Event& e) {
    switch (e.kind) {
        case Kind::TriggerEnter:
            if (!EnterPair(*e.a, *e.b)) return;
            break;
        case Kind::TriggerExit:
            if (!ExitPair(*e.a, *e.b)) return;
            break;
        case Kind::CollisionEnter:
            if (!e.a->IsAlive() || !e.b->IsAlive()) return;
            break;
    }
    SendToSide(e.kind, *e.a, e.bodyEntityA, *e.b);
    SendToSide(e.kind, *e.b, e.bodyEntityB, *e.a);
}

// Puts the smaller id first, so the same two colliders give an equal pair whichever way round they
// come.
ContactEvents::Pair ContactEvents::MakePair(const Collider& a, const Collider& b) {
    return Less(a.InstanceId(), b.InstanceId()) ? Pair{a.InstanceId(), b.InstanceId()}
                                                : Pair{b.InstanceId(), a.InstanceId()};
}

// The table must not be empty, and its size must be a power of two for the mask to work: with 64
// slots it keeps the low 6 bits.
size_t ContactEvents::SlotOf(Pair p) const {
    // The indices tell live objects apart; the generations only matter for a reused slot.
    uint64_t x = (static_cast<uint64_t>(p.lo.index) << 32 | p.hi.index) ^
                 (static_cast<uint64_t>(p.lo.generation) << 48) ^
                 (static_cast<uint64_t>(p.hi.generation) << 16);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return static_cast<size_t>(x) & (enteredSlots_.size() - 1);
}

bool ContactEvents::InsertEntered(Pair pair) {
    // The first insert makes 64 slots. The 32nd pair still fits, as 32 * 2 is not above 64; the
    // 33rd doubles the table to 128. Each pair is inserted again because its slot depends on the
    // size.
    if ((enteredCount_ + 1) * 2 > enteredSlots_.size()) {
        std::vector<Pair> old(std::max<size_t>(64, enteredSlots_.size() * 2));
        old.swap(enteredSlots_);
        enteredCount_ = 0;
        for (const Pair& p : old) {
            if (!p.lo.IsNone()) InsertEntered(p);
        }
    }
    const size_t mask = enteredSlots_.size() - 1;
    // The probe ends because at least half the slots are free.
    for (size_t i = SlotOf(pair);; i = (i + 1) & mask) {
        if (enteredSlots_[i] == pair) return false;
        if (enteredSlots_[i].lo.IsNone()) {
            enteredSlots_[i] = pair;
            ++enteredCount_;
            return true;
        }
    }
}

bool ContactEvents::EraseEntered(Pair pair) {
    // Also covers a table not allocated yet, which has no slot to probe.
    if (enteredCount_ == 0) return false;
    const size_t mask = enteredSlots_.size() - 1;
    size_t i = SlotOf(pair);
    while (!(enteredSlots_[i] == pair)) {
        if (enteredSlots_[i].lo.IsNone()) return false;
        i = (i + 1) & mask;
    }
    // No tombstones: later pairs of the run move back over the hole when their home allows it.
    for (size_t j = (i + 1) & mask; !enteredSlots_[j].lo.IsNone(); j = (j + 1) & mask) {
        const size_t home = SlotOf(enteredSlots_[j]);
        // Distances are taken modulo the size, so runs may wrap around the end. With the hole at 5
        // and a pair at 7, a home of 4 or 5 lets it move, while a home of 6 makes it stay, since a
        // lookup starting at 6 would miss it at 5.
        if (((j - home) & mask) >= ((j - i) & mask)) {
            enteredSlots_[i] = enteredSlots_[j];
            i = j;
        }
    }
    enteredSlots_[i] = Pair{};
    --enteredCount_;
    return true;
}

bool ContactEvents::EnterPair(const Collider& a, const Collider& b) {
    // A pair refused here is never entered, so its later exit is dropped as well.
    if (!a.IsAlive() || !b.IsAlive()) return false;
    return InsertEntered(MakePair(a, b));
}

// Liveness isn't checked, since an exit is often caused by one of the colliders being destroyed.
bool ContactEvents::ExitPair(const Collider& a, const Collider& b) {
    return EraseEntered(MakePair(a, b));
}

void ContactEvents::SendToSide(Kind kind, Collider& self, Entity* bodyEntity, Collider& other) {
    SendToEntity(kind, self.GetEntity(), other);
    if (bodyEntity) SendToEntity(kind, *bodyEntity, other);
}

void ContactEvents::SendToEntity(Kind kind, Entity& entity, Collider& other) {
    // By index, with the count fixed: handlers may add components (they wait for the next event).
    const auto& components = entity.Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i].get();
        // Checked just before each call, as an earlier handler may have destroyed this component.
        if (!c->IsAlive()) continue;
        switch (kind) {
            case Kind::TriggerEnter:
                c->OnTriggerEnter(other);
                break;
            case Kind::TriggerExit:
                c->OnTriggerExit(other);
                break;
            case Kind::CollisionEnter:
                c->OnCollisionEnter(other);
                break;
        }
    }
}

}  // namespace engine
