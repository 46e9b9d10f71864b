#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/physics/ShapeGrid.h"

namespace engine {

class Body;
class Collider;
class ContactEvents;

/// Internal to the physics module. Dynamic bodies whose colliders are all triggers ("trigger
/// movers": guests, drops, walkers) need no solver: nothing pushes them and they push nothing. In
/// Box2D's world each would still be an island of its own, paying the solver's set-up every step.
/// So their b2Body leaves Box2D's world for a world of ours that is never stepped (it keeps their
/// shapes, mass and velocity there, and Box2D's body walks of each step never see it), and their
/// shapes live in a broad phase of ours (ShapeGrid), where the overlaps are tracked the way Box2D tracks a
/// sensor contact: a pair exists while the two fat AABBs overlap, and is touching while the layers meet and
/// b2TestOverlap says so, tested with the poses at the start of the step. Begin and end are recorded into the
/// same event queue as Box2D's.
///
/// A pair has at least one mover side; the other is a mover or a shape in Box2D's world (a pad, a
/// wall, the chef's collect area). A body that gains a solid collider is handed to Box2D with its
/// touching pairs kept entered; one that loses its last solid collider is taken over with Box2D's
/// touching contacts, so neither move reports anything the body would not have reported in place.
class TriggerMovers {
  public:
    TriggerMovers(b2World& world, ContactEvents& events, const uint32_t* layerMasks);
    ~TriggerMovers();
    TriggerMovers(const TriggerMovers&) = delete;
    TriggerMovers& operator=(const TriggerMovers&) = delete;

    // Membership. `body` is active and dynamic, and its colliders are all triggers.
    /// Box2D's body -> ours: its touching contacts become touching pairs, silently.
    void TakeOver(Body& body);
    /// Ours -> Box2D's (the caller enables the b2Body next): touching pairs with Box2D's shapes are
    /// confirmed against Box2D's contacts after the next step, pairs with movers stay here.
    void HandOver(Body& body);
    /// The body leaves the simulation: every touching pair of its colliders ends now.
    void Remove(Body& body);
    /// A body that is not a mover returns to Box2D's world (disabled) if it is parked in ours.
    void Unpark(Body& body);
    /// Parked bodies, for the count of Box2D bodies.
    int ParkedCount() const { return parked_.GetBodyCount(); }
    /// A trigger attached to a mover; it is found in pairs on the next step.
    void AddCollider(Collider& collider);
    /// A mover's collider goes: its touching pairs end now.
    void RemoveCollider(Collider& collider);
    /// Any collider leaving the simulation: its touching pairs with movers end now.
    void EndPairs(Collider& collider);
    /// A shape in Box2D's world appeared or moved outside a step; it looks for movers next step.
    void Touch(Collider& collider);
    /// A mover's shape changed in place.
    void ShapeChanged(Collider& collider);
    /// A collider's layer changed.
    void LayerChanged(const Collider& collider) { RefreshSides(collider); }

    // The step, around b2World::Step.
    /// Before it: proxies follow their bodies, new pairs are found, touching is tested.
    void Collide(const std::vector<Body*>& bodies);
    /// After it: the pairs handed to Box2D that it did not find touching end.
    void ConfirmHandOvers();
    /// After it: bodies with a velocity move as Box2D would move a body without contacts.
    void Integrate(float step);
    /// Brings the grid up to date with bodies moved by code, for queries.
    void RefreshProxies();

    /// Calls `report(collider)` for each mover collider whose fat AABB overlaps `box`.
    template <typename Report>
    void Query(const b2AABB& box, Report report) {
        grid_.Query(box, report);
    }

    int PairCount() const { return static_cast<int>(pairs_.size()); }
    int MoverCount() const { return static_cast<int>(movers_.size()); }

  private:
    struct Mover {
        Body* body;
        b2Transform xf;  ///< The pose the proxies were last fitted to.
        bool dirty;      ///< A shape changed: fit the proxies again.
    };
    /// What the per-step test of a pair reads of one side, kept in the pair so the walk over the
    /// pairs does not go through the collider and its fixture each time.
    struct Side {
        const b2Shape* shape;
        const b2Transform* xf;  ///< Its b2Body's, which lives as long as the fixture.
        int32 layer;
    };
    struct Pair {
        Collider* a;
        Collider* b;
        Side sa, sb;
        bool touching;
    };
    struct Key {
        const Collider* lo = nullptr;
        const Collider* hi = nullptr;
        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(const Collider& a, const Collider& b);
    // The set of pairs' keys: open addressing, so finding pairs allocates nothing.
    bool InsertKey(Key key);
    void EraseKey(Key key);
    size_t SlotOf(Key key) const;
    static Side SideOf(const Collider& collider);
    /// The pairs naming `collider` read its side again (it moved between the worlds or layers).
    void RefreshSides(const Collider& collider);
    /// True when the pair is new (it is then the last one, not touching).
    bool EnsurePair(Collider& a, Collider& b);
    void RemovePair(size_t index);
    void FitProxies(Mover& mover);
    void FindPairsOfMover(Collider& collider);
    void FindPairsOfShape(Collider& collider);
    /// A shape in Box2D's world: its AABBs as they are now; false when the fat one has not changed.
    static bool SeeShape(Collider& collider);
    void UpdatePairs();
    bool Touching(const Pair& pair) const;
    void DropProxy(Collider& collider);
    void RemoveMover(Body& body);
    /// Rebuilds `body`'s b2Body, disabled, with its fixtures and mass, in `to`.
    static void MoveBody(Body& body, b2World& to);

    b2World& world_;
    b2World parked_{b2Vec2_zero};  ///< Holds the movers' b2Bodies; never stepped.
    ContactEvents& events_;
    const uint32_t* layerMasks_;
    ShapeGrid grid_;
    std::vector<Mover> movers_;
    std::vector<Pair> pairs_;
    std::vector<Key> keySlots_;  ///< Power-of-two size; empty keys are free.
    size_t keyCount_ = 0;
    std::vector<Pair> handOvers_;     ///< Touching pairs whose body went to Box2D, not yet confirmed.
    std::vector<Collider*> moved_;    ///< Mover colliders whose proxy was re-inserted.
    std::vector<Collider*> touched_;  ///< Box2D shapes to look for movers around.
};

}  // namespace engine
