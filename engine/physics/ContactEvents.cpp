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
        const size_t end = queue_.size();
        SortRound(i);
        for (; i < end; ++i) {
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

ContactEvents::Pair ContactEvents::MakePair(const Collider& a, const Collider& b) {
    return Less(a.InstanceId(), b.InstanceId()) ? Pair{a.InstanceId(), b.InstanceId()}
                                                : Pair{b.InstanceId(), a.InstanceId()};
}

namespace {
bool PairLess(ObjectId alo, ObjectId ahi, ObjectId blo, ObjectId bhi) {
    if (!(alo == blo)) return Less(alo, blo);
    return Less(ahi, bhi);
}
}  // namespace

bool ContactEvents::EnterPair(const Collider& a, const Collider& b) {
    if (!a.IsAlive() || !b.IsAlive()) return false;
    const Pair p = MakePair(a, b);
    auto it = std::lower_bound(entered_.begin(), entered_.end(), p,
                               [](const Pair& x, const Pair& y) { return PairLess(x.lo, x.hi, y.lo, y.hi); });
    if (it != entered_.end() && it->lo == p.lo && it->hi == p.hi) return false;
    entered_.insert(it, p);
    return true;
}

bool ContactEvents::ExitPair(const Collider& a, const Collider& b) {
    const Pair p = MakePair(a, b);
    auto it = std::lower_bound(entered_.begin(), entered_.end(), p,
                               [](const Pair& x, const Pair& y) { return PairLess(x.lo, x.hi, y.lo, y.hi); });
    if (it == entered_.end() || !(it->lo == p.lo) || !(it->hi == p.hi)) return false;
    entered_.erase(it);
    return true;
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
