#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/TriggerMovers.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::Radians;
using physics_detail::ToB2;

namespace {
// Box2D's own filter bits are 16 wide; our 32 layers go through this table instead.
class LayerFilter final : public b2ContactFilter {
  public:
    LayerFilter() { std::fill(std::begin(masks), std::end(masks), PhysicsWorld::kAllLayers); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // The entities' layers as they are now: a change refilters the fixture.
        const int la = reinterpret_cast<const Collider*>(a->GetUserData().pointer)->Layer();
        const int lb = reinterpret_cast<const Collider*>(b->GetUserData().pointer)->Layer();
        return (masks[la] >> lb) & 1u;
    }
    uint32_t masks[PhysicsWorld::kLayerCount];
};

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Too small a shape makes Box2D divide by a zero area.
constexpr float kMinExtent = 0.01f;

Vec2 RotateBy(Vec2 v, float radians) {
    const b2Rot r(radians);
    return FromB2(b2Mul(r, ToB2(v)));
}

template <typename T>
void EraseValue(std::vector<T*>& list, const T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}
}  // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0.0f, 0.0f)};
    ContactEvents events;
    LayerFilter filter;
    TriggerMovers movers{world, events, filter.masks};
    std::vector<Body*> bodies;         ///< Registered (awake) bodies, in creation order.
    std::vector<Collider*> colliders;  ///< Registered (awake) colliders, in creation order.
    std::vector<Collider*> attachQueue;
    std::vector<Collider*> scratch;
    std::vector<Collider*> queryHits;
    uint64_t nextOrder = 1;
    float step = 0.0f;

    Impl() {
        world.SetContactListener(&events);
        world.SetContactFilter(&filter);
        // A sleeping body inside an area would not meet a trigger switched on around it.
        world.SetAllowSleeping(false);
    }
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>()) {
    (void)world;
}

PhysicsWorld::~PhysicsWorld() {
    // Entities (and so bodies and colliders) are gone before services; anything left only loses
    // its Box2D pointers, which the b2World frees.
    for (Body* body : impl_->bodies) {
        body->body_ = nullptr;
        body->physics_ = nullptr;
    }
    for (Collider* c : impl_->colliders) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->physics_ = nullptr;
    }
    impl_->world.SetContactListener(nullptr);
}

// --- Layers and queries --------------------------------------------------------------------------

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    assert(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount);
    uint32_t* masks = impl_->filter.masks;
    const uint32_t oldA = masks[a];
    if (collide) {
        masks[a] |= LayerBit(b);
        masks[b] |= LayerBit(a);
    } else {
        masks[a] &= ~LayerBit(b);
        masks[b] &= ~LayerBit(a);
    }
    if (masks[a] == oldA) return;
    // Box2D re-filters flagged contacts and looks for new pairs on the next step.
    for (Collider* c : impl_->colliders) {
        if (c->fixture_ && (c->layer_ == a || c->layer_ == b)) c->fixture_->Refilter();
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    assert(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount);
    return (impl_->filter.masks[a] >> b) & 1u;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider*> out;
    OverlapCircle(center, radius, layerMask, out);
    return out;
}

int PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    out.clear();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform at(ToB2(center), b2Rot(0.0f));

    struct Query final : b2QueryCallback {
        const b2CircleShape* circle;
        const b2Transform* at;
        uint32_t mask;
        std::vector<Collider*>* out;
        bool ReportFixture(b2Fixture* fixture) override {
            auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
            if (!((mask >> c->Layer()) & 1u) || !c->IsAlive()) return true;
            if (b2TestOverlap(circle, 0, fixture->GetShape(), 0, *at, fixture->GetBody()->GetTransform())) {
                out->push_back(c);
            }
            return true;
        }
    } query;
    query.circle = &circle;
    query.at = &at;
    query.mask = layerMask;
    query.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2(circle.m_radius, circle.m_radius));
    box.upperBound = ToB2(center + Vec2(circle.m_radius, circle.m_radius));
    impl_->world.QueryAABB(&query, box);
    impl_->movers.Query(box, [&](Collider* c) { query.ReportFixture(c->fixture_); });
    // The tree's order depends on its history; creation order does not.
    std::sort(out.begin(), out.end(),
              [](const Collider* x, const Collider* y) { return x->order_ < y->order_; });
    return static_cast<int>(out.size());
}

int PhysicsWorld::BodyCount() const {
    return impl_->world.GetBodyCount() + impl_->movers.ParkedCount();
}
int PhysicsWorld::ContactCount() const {
    return impl_->world.GetContactCount() + impl_->movers.PairCount();
}

// --- Bodies ---------------------------------------------------------------------------------------

void PhysicsWorld::Register(Body& body) {
    assert(!body.body_);
    const Transform& t = body.GetTransform();
    b2BodyDef def;
    def.type = ToB2(body.type_);
    def.position = ToB2(t.Position().xy());
    def.angle = Radians(t.Rotation());
    def.linearVelocity = ToB2(body.velocity_);
    def.linearDamping = body.linearDamping_;
    def.fixedRotation = body.fixedRotation_;
    def.enabled = false;  // OnEnable switches it on
    body.body_ = impl_->world.CreateBody(&def);
    body.syncedPosition_ = t.Position().xy();
    body.syncedRotation_ = t.Rotation();
    impl_->bodies.push_back(&body);

    // Colliders below that are already in place may belong to this body now.
    impl_->scratch.clear();
    body.GetEntity().GetComponentsInChildren(impl_->scratch);
    for (Collider* c : impl_->scratch) {
        if (c->registered_ && c->IsActiveAndEnabled()) QueueAttach(*c);
    }
}

void PhysicsWorld::Unregister(Body& body) {
    if (!body.body_) return;
    // Exits go out with the body still attached, so its entity hears them too.
    Deactivate(body);
    const std::vector<Collider*> attached = body.colliders_;
    for (Collider* c : attached) {
        Detach(*c);
        if (c->IsAlive() && c->IsActiveAndEnabled()) QueueAttach(*c);
    }
    body.body_->GetWorld()->DestroyBody(body.body_);  // Box2D's or the parked movers'
    body.body_ = nullptr;
    EraseValue(impl_->bodies, &body);
}

void PhysicsWorld::RefreshEnabled(Body& body) {
    if (!body.body_) return;
    const bool active = body.simulated_ && body.IsActiveAndEnabled() && body.IsAlive();
    if (body.active_ == active) return;
    if (!active) {
        Deactivate(body);
        return;
    }
    // Code may have moved the entity while the body was out.
    const Transform& t = body.GetTransform();
    body.syncedPosition_ = t.Position().xy();
    body.syncedRotation_ = t.Rotation();
    body.body_->SetTransform(ToB2(body.syncedPosition_), Radians(body.syncedRotation_));
    body.active_ = true;
    Rehome(body);
}

void PhysicsWorld::Deactivate(Body& body) {
    if (!body.active_) return;
    if (body.mover_) {
        impl_->movers.Remove(body);
    } else {
        body.body_->SetEnabled(false);
        for (Collider* c : body.colliders_) impl_->movers.EndPairs(*c);
    }
    body.active_ = false;
}

bool PhysicsWorld::IsTriggerMover(const Body& body) {
    if (body.type_ != BodyType::Dynamic) return false;
    for (const Collider* c : body.colliders_) {
        if (!c->trigger_) return false;
    }
    return true;
}

void PhysicsWorld::Rehome(Body& body) {
    if (!body.active_) return;
    const bool mover = IsTriggerMover(body);
    if (mover && !body.mover_) impl_->movers.TakeOver(body);
    if (mover) return;
    if (body.mover_) impl_->movers.HandOver(body);
    impl_->movers.Unpark(body);  // a mover switched off, back as something else
    if (!body.body_->IsEnabled()) body.body_->SetEnabled(true);
}

void PhysicsWorld::ChangeType(Body& body) {
    // Box2D ends a body's contacts when its type changes; the movers' pairs end with them.
    if (body.mover_) {
        impl_->movers.Remove(body);
    } else if (body.active_) {
        for (Collider* c : body.colliders_) impl_->movers.EndPairs(*c);
    }
    body.body_->SetType(ToB2(body.type_));
    ApplyMass(body);
    Rehome(body);
}

void PhysicsWorld::ApplyMass(Body& body) {
    if (!body.body_ || body.type_ != BodyType::Dynamic || body.mass_ <= 0.0f) return;
    b2MassData data;
    body.body_->GetMassData(&data);
    if (data.mass > 0.0f) data.I *= body.mass_ / data.mass;
    data.mass = body.mass_;
    body.body_->SetMassData(&data);
}

// --- Colliders ------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    c.registered_ = true;
    c.order_ = impl_->nextOrder++;
    impl_->colliders.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (!c.registered_) return;
    Detach(c);
    c.registered_ = false;
    EraseValue(impl_->colliders, &c);
    if (c.queued_) {
        EraseValue(impl_->attachQueue, &c);
        c.queued_ = false;
    }
}

void PhysicsWorld::QueueAttach(Collider& c) {
    if (c.queued_ || !c.registered_) return;
    c.queued_ = true;
    impl_->attachQueue.push_back(&c);
}

void PhysicsWorld::Detach(Collider& c) {
    if (!c.fixture_) return;
    impl_->movers.RemoveCollider(c);
    Body* owner = c.body_;
    if (c.body_) {
        Body& body = *c.body_;
        // Box2D reports the end of the fixture's contacts from here.
        body.body_->DestroyFixture(c.fixture_);
        EraseValue(body.colliders_, &c);
        ApplyMass(body);
    } else {
        impl_->world.DestroyBody(c.ownBody_);
    }
    c.fixture_ = nullptr;
    c.ownBody_ = nullptr;
    c.body_ = nullptr;
    c.parent_ = nullptr;
    // Without its last solid collider a dynamic body becomes a trigger mover.
    if (owner) Rehome(*owner);
}

namespace {
// Where the collider's shape sits in the frame of the body entity `owner` (its own entity when null).
struct LocalPose {
    Vec2 position;  ///< Of the collider's entity in the body's frame.
    Quat rotation;  ///< Of the collider's entity relative to the body's.
};

LocalPose PoseIn(const Collider& c, const Entity* owner) {
    if (!owner || owner == &c.GetEntity()) return {};
    const Transform& body = owner->GetTransform();
    const Transform& self = c.GetTransform();
    // A direct child (the usual reach area) needs no trigonometry: its scaled local pose is it.
    if (self.Parent() == &body)
        return {Vec3::Scale(body.LossyScale(), self.LocalPosition()).xy(), self.LocalRotation()};
    const Quat bodyRotation = body.Rotation();
    const Vec2 delta = (self.Position() - body.Position()).xy();
    return {RotateBy(delta, -Radians(bodyRotation)), bodyRotation.Inverse() * self.Rotation()};
}

// Writes the collider's shape into `shape` (a b2PolygonShape or b2CircleShape of the right kind).
void BuildShape(const ColliderShape& s, Vec2 offset, const LocalPose& pose, b2Shape& shape) {
    const float angle = Radians(pose.rotation);
    const Vec2 center = pose.position + RotateBy(offset, angle);
    if (s.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(center);
        circle.m_radius = std::max(s.radius, kMinExtent);
    } else {
        auto& box = static_cast<b2PolygonShape&>(shape);
        box.SetAsBox(std::max(s.size.x, kMinExtent) * 0.5f, std::max(s.size.y, kMinExtent) * 0.5f,
                     ToB2(center), angle);
    }
}
}  // namespace

void PhysicsWorld::UpdateShape(Collider& c) {
    if (!c.fixture_) return;
    LocalPose pose;  // an own body sits on the entity itself
    if (c.body_) {
        pose = PoseIn(c, &c.body_->GetEntity());
        c.syncedPosition_ = pose.position;
        c.syncedRotation_ = pose.rotation;
    }
    BuildShape(c.Shape(), c.offset_, pose, *c.fixture_->GetShape());
    b2Body* b = c.fixture_->GetBody();
    // Moves the broad-phase proxies to the new shape; the contacts stay.
    b->SetTransform(b->GetPosition(), b->GetAngle());
    if (c.proxy_ >= 0) {
        impl_->movers.ShapeChanged(c);
    } else if (!c.body_) {
        impl_->movers.Touch(c);
    }
    if (c.body_) {
        b->ResetMassData();
        ApplyMass(*c.body_);
    }
}

void PhysicsWorld::UpdateMaterial(Collider& c) {
    if (!c.fixture_) return;
    c.fixture_->SetFriction(c.friction_);
    c.fixture_->SetDensity(c.density_);
    b2Body* b = c.fixture_->GetBody();
    for (b2ContactEdge* edge = b->GetContactList(); edge; edge = edge->next) edge->contact->ResetFriction();
    if (c.body_) {
        b->ResetMassData();
        ApplyMass(*c.body_);
    }
}

void PhysicsWorld::AttachNow(Collider& c, Body* body) {
    b2PolygonShape box;
    b2CircleShape circle;
    const ColliderShape shape = c.Shape();
    b2Shape& b2shape = shape.kind == ColliderShape::Kind::Circle ? static_cast<b2Shape&>(circle)
                                                                 : static_cast<b2Shape&>(box);
    const Transform& t = c.GetTransform();
    b2Body* target;
    LocalPose pose;
    if (body) {
        target = body->body_;
        pose = PoseIn(c, &body->GetEntity());
        BuildShape(shape, c.offset_, pose, b2shape);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(t.Position().xy());
        def.angle = Radians(t.Rotation());
        target = impl_->world.CreateBody(&def);
        c.ownBody_ = target;
        BuildShape(shape, c.offset_, LocalPose{}, b2shape);
        pose = {t.Position().xy(), t.Rotation()};
    }

    b2FixtureDef def;
    def.shape = &b2shape;
    def.isSensor = c.trigger_;
    def.friction = c.friction_;
    def.density = c.density_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = target->CreateFixture(&def);
    c.body_ = body;
    c.parent_ = t.Parent();
    c.layer_ = c.Layer();
    c.syncedPosition_ = pose.position;
    c.syncedRotation_ = pose.rotation;
    if (!body) {
        impl_->movers.Touch(c);
        return;
    }
    body->colliders_.push_back(&c);
    ApplyMass(*body);
    if (body->mover_ && c.trigger_) {
        impl_->movers.AddCollider(c);
    } else {
        Rehome(*body);  // a solid collider takes a mover into Box2D's world
    }
}

void PhysicsWorld::DeliverEvents() {
    impl_->events.Deliver();
}

// --- The step ------------------------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float step) {
    Prepare();
    BeginMoves(step);
    // Overlaps are tested where the bodies stand before they move, as Box2D's contacts are.
    impl_->movers.Collide(impl_->bodies);
    impl_->world.Step(step, kVelocityIterations, kPositionIterations);
    impl_->movers.ConfirmHandOvers();
    impl_->movers.Integrate(step);
    WriteBack();
    impl_->events.Deliver();
}

void PhysicsWorld::SyncTransforms() {
    Prepare();
    impl_->movers.RefreshProxies();
    impl_->events.Deliver();
}

void PhysicsWorld::Prepare() {
    Impl& m = *impl_;
    // Destroyed bodies and colliders leave first (their exits are recorded now and delivered with
    // this step's events); the rest catch up with what code did to their entities.
    for (size_t i = 0; i < m.bodies.size();) {
        Body& body = *m.bodies[i];
        if (!body.IsAlive()) {
            Unregister(body);
            continue;
        }
        SyncBody(body);
        ++i;
    }
    for (size_t i = 0; i < m.colliders.size();) {
        Collider& c = *m.colliders[i];
        if (!c.IsAlive()) {
            Unregister(c);
            continue;
        }
        if (c.fixture_) SyncCollider(c);
        ++i;
    }
    AttachQueued();
}

void PhysicsWorld::SyncBody(Body& body) {
    b2Body* b = body.body_;
    if (!body.active_) return;
    const Transform& t = body.GetTransform();
    const Vec2 position = t.Position().xy();
    const Quat rotation = t.Rotation();
    if (position == body.syncedPosition_ && rotation == body.syncedRotation_) return;
    b->SetTransform(ToB2(position), Radians(rotation));
    body.syncedPosition_ = position;
    body.syncedRotation_ = rotation;
}

void PhysicsWorld::SyncCollider(Collider& c) {
    const Transform& t = c.GetTransform();
    if (c.layer_ != c.Layer()) {
        c.layer_ = c.Layer();
        c.fixture_->Refilter();
        impl_->movers.LayerChanged(c);
    }
    if (c.ownBody_) {
        // A new parent may bring a body to attach to.
        if (t.Parent() != c.parent_) QueueAttach(c);
        const Vec2 position = t.Position().xy();
        const Quat rotation = t.Rotation();
        if (position == c.syncedPosition_ && rotation == c.syncedRotation_) return;
        c.ownBody_->SetTransform(ToB2(position), Radians(rotation));
        c.syncedPosition_ = position;
        c.syncedRotation_ = rotation;
        impl_->movers.Touch(c);
        return;
    }
    const Entity& owner = c.body_->GetEntity();
    if (&owner == &c.GetEntity()) return;
    if (t.Parent() != c.parent_ || !t.IsChildOf(owner.GetTransform())) {
        QueueAttach(c);
        return;
    }
    const LocalPose pose = PoseIn(c, &owner);
    if (pose.position == c.syncedPosition_ && pose.rotation == c.syncedRotation_) return;
    UpdateShape(c);
}

void PhysicsWorld::AttachQueued() {
    Impl& m = *impl_;
    for (size_t i = 0; i < m.attachQueue.size(); ++i) {
        Collider& c = *m.attachQueue[i];
        c.queued_ = false;
        if (!c.IsAlive() || !c.registered_ || !c.IsActiveAndEnabled()) continue;
        Body* body = c.GetEntity().GetComponentInParent<Body>();
        if (body && !body->body_) body = nullptr;
        if (c.fixture_ && c.body_ == body) {
            // Same body under a new parent: only the shape's place in the body may have changed.
            c.parent_ = c.GetTransform().Parent();
            if (body) UpdateShape(c);
            continue;
        }
        Detach(c);
        AttachNow(c, body);
    }
    m.attachQueue.clear();
}

void PhysicsWorld::BeginMoves(float step) {
    for (Body* body : impl_->bodies) {
        if (!body->moving_) continue;
        b2Body* b = body->body_;
        if (body->type_ == BodyType::Static || !body->active_) {
            body->moving_ = false;
            body->SetPosition(body->moveTarget_);
            continue;
        }
        body->savedVelocity_ = FromB2(b->GetLinearVelocity());
        // Box2D shrinks the velocity by the damping factor before it moves the body.
        const float keep = 1.0f / (1.0f + step * b->GetLinearDamping());
        const Vec2 delta = body->moveTarget_ - FromB2(b->GetPosition());
        b->SetLinearVelocity(ToB2(delta / (step * keep)));
    }
}

void PhysicsWorld::WriteBack() {
    for (Body* body : impl_->bodies) {
        b2Body* b = body->body_;
        if (body->type_ == BodyType::Static || !body->active_) continue;
        if (body->moving_) {
            body->moving_ = false;
            b->SetLinearVelocity(ToB2(body->savedVelocity_));
        }
        Transform& t = body->GetTransform();
        const Vec2 p = FromB2(b->GetPosition());
        if (!(p == body->syncedPosition_)) {
            t.SetPosition(Vec3(p, t.Position().z));
            body->syncedPosition_ = t.Position().xy();
        }
        if (!body->fixedRotation_) {
            t.SetRotation(Quat::FromZ(physics_detail::Degrees(b->GetAngle())));
            body->syncedRotation_ = t.Rotation();
        }
    }
}

}  // namespace engine
