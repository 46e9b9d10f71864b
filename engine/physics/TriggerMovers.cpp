#include "engine/physics/TriggerMovers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"

namespace engine {

namespace {
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

b2AABB Load(const float (&stored)[4]) {
    b2AABB box;
    box.lowerBound.Set(stored[0], stored[1]);
    box.upperBound.Set(stored[2], stored[3]);
    return box;
}

void Store(const b2AABB& box, float (&stored)[4]) {
    stored[0] = box.lowerBound.x;
    stored[1] = box.lowerBound.y;
    stored[2] = box.upperBound.x;
    stored[3] = box.upperBound.y;
}

template <typename T>
void EraseValue(std::vector<T*>& list, const T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}
}  // namespace

// How far the fat AABB we keep for a shape in Box2D's world reaches past the shape (world units).
// Box2D's own fat AABB is not public, and the one a fixture shows is the swept shape's, new each
// step; so we fatten our own, and look for movers again only when the shape leaves it.
constexpr float kShapeMargin = 0.25f;

// A mover's fat AABB, as Box2D's tree makes one: its shape's, a margin around, and the last
// step's motion four times over ahead.
b2AABB Fatten(b2AABB box, b2Vec2 displacement) {
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    box.lowerBound -= margin;
    box.upperBound += margin;
    const b2Vec2 d = b2_aabbMultiplier * displacement;
    (d.x < 0.0f ? box.lowerBound.x : box.upperBound.x) += d.x;
    (d.y < 0.0f ? box.lowerBound.y : box.upperBound.y) += d.y;
    return box;
}

// Shapes whose AABBs are apart by more than this cannot pass b2TestOverlap (its tolerance is
// 10 * b2_epsilon; this also covers its rounding far from the origin), so the test is skipped.
constexpr float kSeparated = 1e-3f;

TriggerMovers::TriggerMovers(b2World& world, ContactEvents& events, const uint32_t* layerMasks)
    : world_(world), events_(events), layerMasks_(layerMasks) {}

TriggerMovers::~TriggerMovers() = default;

TriggerMovers::Key TriggerMovers::KeyOf(const Collider& a, const Collider& b) {
    return &a < &b ? Key{&a, &b} : Key{&b, &a};
}

// --- Membership ----------------------------------------------------------------------------------

void TriggerMovers::TakeOver(Body& body) {
    assert(!body.mover_);
    b2Body* b = body.body_;
    if (b->IsEnabled()) {
        // The contacts Box2D found touching go on as pairs of ours, so nothing is reported twice.
        for (b2ContactEdge* edge = b->GetContactList(); edge; edge = edge->next) {
            b2Contact* contact = edge->contact;
            if (!contact->IsTouching()) continue;
            Collider& ca = *ColliderOf(contact->GetFixtureA());
            Collider& cb = *ColliderOf(contact->GetFixtureB());
            if (EnsurePair(ca, cb)) {
                pairs_.back().touching = true;
                continue;
            }
            for (Pair& p : pairs_) {
                if ((p.a == &ca && p.b == &cb) || (p.a == &cb && p.b == &ca)) p.touching = true;
            }
        }
        events_.SetMuted(true);
        b->SetEnabled(false);
        events_.SetMuted(false);
    }
    if (b->GetWorld() != &parked_) MoveBody(body, parked_);
    body.mover_ = true;
    body.moverIndex_ = static_cast<uint32_t>(movers_.size());
    movers_.push_back({&body, body.body_->GetTransform(), false});
    for (Collider* c : body.colliders_) {
        AddCollider(*c);
        RefreshSides(*c);
    }
}

void TriggerMovers::HandOver(Body& body) {
    assert(body.mover_);
    for (Collider* c : body.colliders_) {
        DropProxy(*c);
        // Pairs with other movers stay ours; those with Box2D's shapes become Box2D contacts.
        for (size_t i = 0; i < pairs_.size();) {
            const Pair p = pairs_[i];
            if (p.a != c && p.b != c) {
                ++i;
                continue;
            }
            Collider& other = p.a == c ? *p.b : *p.a;
            if (other.proxy_ >= 0) {
                ++i;
                continue;
            }
            if (p.touching) handOvers_.push_back({c, &other, {}, {}, true});
            RemovePair(i);
        }
    }
    RemoveMover(body);
    // The caller enables the b2Body, which gives these shapes their Box2D proxies.
    Unpark(body);
    for (Collider* c : body.colliders_) RefreshSides(*c);
}

void TriggerMovers::Unpark(Body& body) {
    assert(!body.mover_);
    if (body.body_->GetWorld() == &parked_) MoveBody(body, world_);
}

void TriggerMovers::MoveBody(Body& body, b2World& to) {
    b2Body* from = body.body_;
    b2BodyDef def;
    def.type = from->GetType();
    def.position = from->GetPosition();
    def.angle = from->GetAngle();
    def.linearVelocity = from->GetLinearVelocity();
    def.angularVelocity = from->GetAngularVelocity();
    def.linearDamping = from->GetLinearDamping();
    def.angularDamping = from->GetAngularDamping();
    def.allowSleep = from->IsSleepingAllowed();
    def.awake = from->IsAwake();
    def.fixedRotation = from->IsFixedRotation();
    def.bullet = from->IsBullet();
    def.enabled = false;
    def.userData = from->GetUserData();
    def.gravityScale = from->GetGravityScale();
    b2Body* b = to.CreateBody(&def);
    // Box2D keeps the fixture list newest first: rebuild it oldest first to keep its order, which
    // the mass's sums follow.
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
        b2Fixture* f = *it;
        b2FixtureDef fd;
        fd.shape = f->GetShape();
        fd.userData = f->GetUserData();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.restitutionThreshold = f->GetRestitutionThreshold();
        fd.density = f->GetDensity();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        ColliderOf(f)->fixture_ = b->CreateFixture(&fd);
    }
    from->GetWorld()->DestroyBody(from);
    body.body_ = b;
    b->ResetMassData();
    body.ApplyMassOverride();
}

void TriggerMovers::Remove(Body& body) {
    for (Collider* c : body.colliders_) RemoveCollider(*c);
    RemoveMover(body);
}

void TriggerMovers::RemoveMover(Body& body) {
    const uint32_t index = body.moverIndex_;
    assert(index < movers_.size() && movers_[index].body == &body);
    movers_[index] = movers_.back();
    movers_[index].body->moverIndex_ = index;
    movers_.pop_back();
    body.mover_ = false;
}

void TriggerMovers::AddCollider(Collider& c) {
    assert(c.proxy_ < 0 && c.fixture_);
    b2AABB box;
    c.fixture_->GetShape()->ComputeAABB(&box, c.fixture_->GetBody()->GetTransform(), 0);
    Store(box, c.tight_);
    const b2AABB fat = Fatten(box, b2Vec2_zero);
    c.proxy_ = grid_.Create(fat, &c);
    Store(fat, c.fat_);
    moved_.push_back(&c);
}

void TriggerMovers::RemoveCollider(Collider& c) {
    EndPairs(c);
    DropProxy(c);
}

void TriggerMovers::DropProxy(Collider& c) {
    if (c.proxy_ < 0) return;
    grid_.Destroy(c.proxy_);
    c.proxy_ = -1;
    EraseValue(moved_, &c);
}

void TriggerMovers::EndPairs(Collider& c) {
    c.fat_[0] = Collider::kUnknown;  // back in the simulation, it looks around again
    if (c.touched_) {
        c.touched_ = false;
        EraseValue(touched_, &c);
    }
    for (size_t i = 0; i < handOvers_.size();) {
        if (handOvers_[i].a == &c || handOvers_[i].b == &c) {
            events_.Record(*handOvers_[i].a, *handOvers_[i].b, false);
            handOvers_.erase(handOvers_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (size_t i = 0; c.pairCount_ > 0 && i < pairs_.size();) {
        const Pair p = pairs_[i];
        if (p.a != &c && p.b != &c) {
            ++i;
            continue;
        }
        if (p.touching) events_.Record(*p.a, *p.b, false);
        RemovePair(i);
    }
}

void TriggerMovers::Touch(Collider& c) {
    if (c.touched_) return;
    c.touched_ = true;
    touched_.push_back(&c);
}

void TriggerMovers::ShapeChanged(Collider& c) {
    const Body* body = c.AttachedBody();
    if (body && body->mover_) movers_[body->moverIndex_].dirty = true;
}

// --- Pairs ---------------------------------------------------------------------------------------

size_t TriggerMovers::SlotOf(Key key) const {
    const auto lo = reinterpret_cast<uintptr_t>(key.lo);
    const auto hi = reinterpret_cast<uintptr_t>(key.hi);
    const uint64_t h = (static_cast<uint64_t>(lo) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(hi) * 0xC2B2AE3D27D4EB4Full);
    return static_cast<size_t>(h ^ (h >> 29)) & (keySlots_.size() - 1);
}

bool TriggerMovers::InsertKey(Key key) {
    if ((keyCount_ + 1) * 2 > keySlots_.size()) {
        std::vector<Key> old(std::max<size_t>(64, keySlots_.size() * 2));
        old.swap(keySlots_);
        keyCount_ = 0;
        for (const Key& k : old) {
            if (k.lo) InsertKey(k);
        }
    }
    for (size_t i = SlotOf(key);; i = (i + 1) & (keySlots_.size() - 1)) {
        if (keySlots_[i] == key) return false;
        if (!keySlots_[i].lo) {
            keySlots_[i] = key;
            ++keyCount_;
            return true;
        }
    }
}

void TriggerMovers::EraseKey(Key key) {
    const size_t mask = keySlots_.size() - 1;
    size_t i = SlotOf(key);
    while (!(keySlots_[i] == key)) {
        if (!keySlots_[i].lo) return;
        i = (i + 1) & mask;
    }
    // Linear probing without tombstones: pull later keys of the run back over the hole.
    for (size_t j = (i + 1) & mask; keySlots_[j].lo; j = (j + 1) & mask) {
        const size_t home = SlotOf(keySlots_[j]);
        if (((j - home) & mask) >= ((j - i) & mask)) {
            keySlots_[i] = keySlots_[j];
            i = j;
        }
    }
    keySlots_[i] = Key{};
    --keyCount_;
}

TriggerMovers::Side TriggerMovers::SideOf(const Collider& c) {
    const b2Fixture* f = c.fixture_;
    return {f->GetShape(), &f->GetBody()->GetTransform(), c.layer_};
}

void TriggerMovers::RefreshSides(const Collider& c) {
    if (c.pairCount_ == 0) return;
    for (Pair& p : pairs_) {
        if (p.a == &c) p.sa = SideOf(c);
        if (p.b == &c) p.sb = SideOf(c);
    }
}

bool TriggerMovers::EnsurePair(Collider& a, Collider& b) {
    if (!InsertKey(KeyOf(a, b))) return false;
    ++a.pairCount_;
    ++b.pairCount_;
    pairs_.push_back({&a, &b, SideOf(a), SideOf(b), false});
    return true;
}

void TriggerMovers::RemovePair(size_t index) {
    Pair& p = pairs_[index];
    --p.a->pairCount_;
    --p.b->pairCount_;
    EraseKey(KeyOf(*p.a, *p.b));
    p = pairs_.back();
    pairs_.pop_back();
}

bool TriggerMovers::Touching(const Pair& p) const {
    if (!((layerMasks_[p.sa.layer] >> p.sb.layer) & 1u)) return false;
    const Side* a = &p.sa;
    const Side* b = &p.sb;
    b2AABB boxA = Load(p.a->tight_);
    const b2AABB boxB = Load(p.b->tight_);
    const b2Vec2 margin(kSeparated, kSeparated);
    boxA.lowerBound -= margin;
    boxA.upperBound += margin;
    if (!b2TestOverlap(boxA, boxB)) return false;
    // Box2D's contact for a polygon and a circle tests the polygon first; keep its argument order.
    if (b->shape->GetType() == b2Shape::e_polygon && a->shape->GetType() == b2Shape::e_circle)
        std::swap(a, b);
    return b2TestOverlap(a->shape, 0, b->shape, 0, *a->xf, *b->xf);
}

// --- The step ------------------------------------------------------------------------------------

void TriggerMovers::FitProxies(Mover& m) {
    const b2Transform& xf = m.body->body_->GetTransform();
    if (!m.dirty && xf.p == m.xf.p && xf.q.s == m.xf.q.s && xf.q.c == m.xf.q.c) return;
    // A jump longer than any step's motion is code placing the body (a pooled object taken out,
    // a teleport): it predicts nothing, and four jumps ahead would file the proxy in every grid
    // cell on the way, and pair it with every shape there, until it next leaves its fat AABB.
    b2Vec2 displacement = xf.p - m.xf.p;
    if (displacement.LengthSquared() > b2_maxTranslationSquared) displacement.SetZero();
    m.xf = xf;
    m.dirty = false;
    for (Collider* c : m.body->colliders_) {
        b2AABB box;
        c->fixture_->GetShape()->ComputeAABB(&box, xf, 0);
        Store(box, c->tight_);
        // Still inside its fat AABB: no new pair can have begun.
        if (Load(c->fat_).Contains(box)) continue;
        const b2AABB fat = Fatten(box, displacement);
        grid_.Move(c->proxy_, fat);
        Store(fat, c->fat_);
        moved_.push_back(c);
    }
}

void TriggerMovers::RefreshProxies() {
    for (Mover& m : movers_) FitProxies(m);
}

void TriggerMovers::Collide(const std::vector<Body*>& bodies) {
    RefreshProxies();
    // Box2D's moving shapes: whichever left its fat AABB looks for movers around its new one.
    // Without movers there is nothing to find (and no pair); the first one's queries come after
    // this pass, which brings every box up to date again.
    for (Body* body : bodies) {
        if (movers_.empty()) break;
        if (!body->active_ || body->mover_) continue;
        for (Collider* c : body->colliders_) {
            if (SeeShape(*c)) Touch(*c);
        }
    }
    for (size_t i = 0; i < moved_.size(); ++i) FindPairsOfMover(*moved_[i]);
    moved_.clear();
    for (Collider* c : touched_) {
        c->touched_ = false;
        if (c->fixture_->GetBody()->IsEnabled()) FindPairsOfShape(*c);
    }
    touched_.clear();
    UpdatePairs();
}

void TriggerMovers::FindPairsOfMover(Collider& c) {
    const b2AABB fat = Load(c.fat_);
    Query(fat, [&](Collider* other) {
        if (other != &c && other->body_ != c.body_) EnsurePair(c, *other);
    });
    struct Callback final : b2QueryCallback {
        TriggerMovers* self;
        Collider* mover;
        bool ReportFixture(b2Fixture* fixture) override {
            // Box2D's own fat AABBs differ from ours: pair only what ours say overlaps. A shape not
            // seen yet finds the movers itself.
            Collider& shape = *ColliderOf(fixture);
            if (!std::isnan(shape.fat_[0]) && b2TestOverlap(Load(shape.fat_), fat))
                self->EnsurePair(*mover, shape);
            return true;
        }
        b2AABB fat;
    } callback;
    callback.self = this;
    callback.mover = &c;
    callback.fat = fat;
    world_.QueryAABB(&callback, fat);
}

bool TriggerMovers::SeeShape(Collider& c) {
    b2AABB box;
    c.fixture_->GetShape()->ComputeAABB(&box, c.fixture_->GetBody()->GetTransform(), 0);
    Store(box, c.tight_);
    if (!std::isnan(c.fat_[0]) && Load(c.fat_).Contains(box)) return false;
    const b2Vec2 margin(kShapeMargin, kShapeMargin);
    box.lowerBound -= margin;
    box.upperBound += margin;
    Store(box, c.fat_);
    return true;
}

void TriggerMovers::FindPairsOfShape(Collider& c) {
    SeeShape(c);
    Query(Load(c.fat_), [&](Collider* mover) { EnsurePair(c, *mover); });
}

void TriggerMovers::UpdatePairs() {
    for (size_t i = 0; i < pairs_.size();) {
        Pair& p = pairs_[i];
        if (!b2TestOverlap(Load(p.a->fat_), Load(p.b->fat_))) {
            if (p.touching) events_.Record(*p.a, *p.b, false);
            RemovePair(i);
            continue;
        }
        const bool touching = Touching(p);
        if (touching != p.touching) {
            p.touching = touching;
            events_.Record(*p.a, *p.b, touching);
        }
        ++i;
    }
}

void TriggerMovers::ConfirmHandOvers() {
    for (const Pair& h : handOvers_) {
        bool touching = false;
        for (b2ContactEdge* edge = h.a->fixture_->GetBody()->GetContactList(); edge && !touching;
             edge = edge->next) {
            const b2Contact* contact = edge->contact;
            const b2Fixture* fa = contact->GetFixtureA();
            const b2Fixture* fb = contact->GetFixtureB();
            touching = contact->IsTouching() && ((fa == h.a->fixture_ && fb == h.b->fixture_) ||
                                                 (fa == h.b->fixture_ && fb == h.a->fixture_));
        }
        if (!touching) events_.Record(*h.a, *h.b, false);
    }
    handOvers_.clear();
}

void TriggerMovers::Integrate(float h) {
    // What b2Island::Solve does for a body no contact holds: damping, the translation limit, then
    // the centre of mass moves by h * v.
    for (Mover& m : movers_) {
        b2Body* b = m.body->body_;
        b2Vec2 v = b->GetLinearVelocity();
        if (v.x == 0.0f && v.y == 0.0f) continue;
        v *= 1.0f / (1.0f + h * b->GetLinearDamping());
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared)
            v *= b2_maxTranslation / translation.Length();
        b2Vec2 c = b->GetWorldCenter();
        c += h * v;
        b->SetTransform(c - b2Mul(b->GetTransform().q, b->GetLocalCenter()), b->GetAngle());
        b->SetLinearVelocity(v);
    }
    RefreshProxies();
}

}  // namespace engine
