#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Ease.h"
#include "engine/sequence/Tween.h"

namespace engine {
class CircleCollider;
class Entity;
class SpriteRenderer;
}  // namespace engine

namespace quill {

class DropObjectMerge;

/// A pooled item lying on the floor or jumping onto it: an ingredient ("Ing_" + line id), money
/// ("Money_" + amount) or diamonds ("Diamond_" + amount). It becomes collectable when it lands,
/// and flies into whoever picks it up, handing over its id followed by "_1".
///
/// The drop's entity is tagged "DropObject" and carries a dynamic body (no gravity) and a circle
/// trigger (`collider`), which is off while the drop flies. On landing it asks the level chef's
/// collect area whether it lies inside (`ChefCollectArea::CheckDropInside`). An ingredient that
/// lands while the chef's carry stack is full gathers with the ingredients lying around it into a
/// pile (`DropObjectMerge`), so the floor of a busy farm zone does not fill with single drops.
class DropObject : public engine::Behaviour {
  public:
    using PickUpCallback = std::function<void(const std::string&)>;
    using Action = std::function<void()>;

    /// Seconds of the flight to a receiver.
    static constexpr float kPickUpTime = 0.1f;
    /// Seconds between the safety checks that switch a lost collider back on.
    static constexpr float kCheckColliderPeriod = 3;
    /// Real seconds after landing before a mergeable drop's collider comes back.
    static constexpr float kMergeableColliderDelay = 0.05f;
    /// Largest angle in degrees a thrown drop turns off its direction when asked for a random angle.
    static constexpr float kRandomAngleRange = 30;

    // --- Scene ---------------------------------------------------------------------------
    /// The drop's picture; may be null.
    engine::SpriteRenderer* Sprite_ = nullptr;
    /// The circle trigger; off while flying. May be null (the drop is then never noticed by areas).
    engine::CircleCollider* collider = nullptr;
    /// Physics layers searched for other drops when merging (every layer unless set).
    uint32_t TargetMerge_ = 0xFFFFFFFFu;
    /// World units: scatter radius of a drop dropped without a direction.
    float randomRadius = 1.5f;
    /// World units: height of the landing jump.
    float jumpPower = 2.5f;
    /// Seconds: length of the landing jump.
    float duration = 0.8f;
    engine::Ease ease = engine::Ease::OutQuad;

    // --- Properties ----------------------------------------------------------------------
    /// The drop id ("Ing_1", "Money_12", "Diamond_2"). Not `Id()`: that name is the engine
    /// object's identity, which weak handles and callback lists read.
    const std::string& DropId() const { return Id_; }
    /// Units the drop stands for.
    int Amount() const { return Amount_; }
    /// Landed and collectable.
    bool AllowMove() const { return allowMove; }
    bool Mergable() const { return Mergable_; }
    /// Already handed over.
    bool Picked() const { return picked; }
    /// On its way to the ground or to a receiver.
    bool Flying() const { return moveTween.IsActive(); }

    // --- Operations ----------------------------------------------------------------------
    /// Sets the id and amount and the picture of its kind (ingredient of the line, money,
    /// diamond); not handed over yet.
    void SetData(const std::string& id, int amount);
    /// Jumps to `targetCenter` plus a random offset of 0.4 to 1 `randomRadius`.
    void Drop(engine::Vec3 targetCenter);
    /// Jumps to `targetCenter + Direction` (turned by up to 30 degrees either way when
    /// `RandomAngel`); `EndDrop` (may be empty) runs after landing.
    void Drop(engine::Vec3 targetCenter, engine::Vec3 Direction, bool RandomAngel, Action EndDrop);
    /// A drop placed without a jump (a pooled one may come back landed and handed over): not
    /// collectable until `Collectable`, its collider on as a new drop's.
    void Hold();
    /// Makes a drop placed without a jump collectable where it lies; a chef already reaching it
    /// takes it.
    void Collectable();
    /// Flies to `ownerPickUp`'s present position in 0.1 s, then calls `CallBack` with the id
    /// followed by "_1" and goes back to its pool. Nothing while the drop is still flying.
    virtual void PickUp(engine::Entity& ownerPickUp, PickUpCallback CallBack);
    /// The bag scheme's pick-up: flies to `ownerPickUp` in 0.1 s and puts the drop's `Item` into
    /// the bag (`BagManager`), once; the drop is then switched off (the bag holds it). A drop the
    /// bag has no room for when it arrives stays there, collectable. Nothing while the drop is
    /// still flying.
    void PickUp(engine::Entity& ownerPickUp);
    /// Shows the amount (a pile's text; nothing for a single drop).
    virtual void SetAmount() {}
    /// Makes the drop visible and collectable (piles).
    virtual void ShowRender() {}

    void Awake() override;
    void OnDisable() override;

  protected:
    /// Back to the pool this kind of drop came from.
    virtual void ReturnToPool();
    /// Landing: collectable, the chef's area asked, the collider back.
    void Landed(const Action& endDrop);
    void SetColliderOn(bool on);
    /// Stops the flight to a receiver or to the ground.
    void StopMove();
    /// Asks the level chef's collect area whether this drop lies inside it (and so is received).
    void AskChefAreas();

    std::string Id_;
    int Amount_ = 0;
    bool Mergable_ = false;
    bool allowMove = false;
    bool picked = false;
    engine::Tween moveTween;

  private:
    void CheckCollider();
    void StartCheckCollider();
    /// A mergeable drop just landed: with the chef full, gathers the drops around it.
    void TryMerge();
    /// Joins a same-id pile among `found`, or makes a pile here and pulls the first same-id drop
    /// of the rest into it; one frame between drops looked at.
    engine::Sequence MergeSequence(std::vector<engine::WeakRef<DropObject>> found);
    /// Flies `drop` into `pile`, whose amount grows by the drop's when it arrives.
    static void FlyIntoPile(DropObject& drop, DropObjectMerge& pile);
    /// A drop whose amount has gone into a pile: handed over and out of reach, waiting only for
    /// its gathering sequence to end before it goes back to its pool.
    void Spend();
    /// Switches the colliders of landed drops back on.
    static void RestoreColliders(const std::vector<engine::WeakRef<DropObject>>& drops);
};

}  // namespace quill
