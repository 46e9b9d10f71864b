#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class Entity;

/// Internal to the physics module. Records Box2D's begin and end of contact as they happen (during
/// a step, or when a fixture or body goes outside one), and those of the trigger movers tracked
/// outside Box2D's world, and delivers them afterwards to the components of both sides.
///
/// Order: the events of one delivery go out sorted by the creation order of their pair's colliders
/// (the older collider first, then the other), and in recording order within one pair (an exit
/// before the enter that a re-attached collider reports in the same step). Box2D's own order
/// follows its contact list, which depends on which world found the pair and on the tree's history;
/// this one depends only on what was created when.
///
/// Box2D calls BeginContact and EndContact once each per contact, but handlers may destroy things
/// between the recording and the delivery. So a trigger enter is delivered only while both colliders
/// live, and an exit only for a pair whose enter was delivered: each exit follows exactly one enter.
/// A handler that switches something off adds its exits to the queue being delivered, after the
/// enter they close.
class ContactEvents final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// A begin or end of contact found outside Box2D's world (one side a trigger).
    void Record(Collider& a, Collider& b, bool begin);
    /// While muted, Box2D's begin and end calls are ignored: a body moving between the two worlds
    /// keeps its contacts.
    void SetMuted(bool muted) { muted_ = muted; }

    /// Delivers everything recorded so far. A call from inside a handler returns at once: the
    /// delivery under way picks up what the handler added.
    void Deliver();
    bool Delivering() const { return delivering_; }
    /// Trigger pairs whose enter has been delivered and whose exit has not.
    size_t EnteredPairCount() const { return enteredCount_; }

  private:
    enum class Kind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    /// Colliders and the entities of their bodies stay in memory until the end of the frame, after
    /// any delivery, so plain pointers are safe here; liveness is checked when delivering.
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
        Entity* bodyEntityA;  ///< Entity of a's body when it is not a's own, else nullptr.
        Entity* bodyEntityB;
        uint64_t orderA, orderB;  ///< The colliders' creation order: the delivery's sort key.
    };
    struct Pair {
        ObjectId lo, hi;
        bool operator==(const Pair&) const = default;
    };

    void Record(b2Contact* contact, bool begin);
    void Push(Kind kind, Collider* a, Collider* b);
    void DeliverOne(const Event& event);
    /// Sorts the events from `from` on into their delivery order.
    void SortRound(size_t from);
    bool EnterPair(const Collider& a, const Collider& b);
    bool ExitPair(const Collider& a, const Collider& b);
    static Pair MakePair(const Collider& a, const Collider& b);
    // The set of entered pairs: open addressing with linear probing, so an enter or an exit costs
    // one probe run and allocates nothing; a free slot holds a pair of empty ids.
    bool InsertEntered(Pair pair);
    bool EraseEntered(Pair pair);
    size_t SlotOf(Pair pair) const;
    static void SendToSide(Kind kind, Collider& self, Entity* bodyEntity, Collider& other);
    static void SendToEntity(Kind kind, Entity& entity, Collider& other);

    std::vector<Event> queue_;
    /// Hashed, not a sorted vector: a large world holds thousands of entered pairs and every enter
    /// and exit would shift half of them. Power-of-two size, at most half full.
    std::vector<Pair> enteredSlots_;
    size_t enteredCount_ = 0;
    bool delivering_ = false;
    bool muted_ = false;
};

}  // namespace engine
