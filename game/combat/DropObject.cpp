#include "game/combat/DropObject.h"

#include <cstdlib>

#include "engine/core/Entity.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/TweenManager.h"
#include "game/combat/BagManager.h"
#include "game/combat/DropObjectMerge.h"
#include "game/combat/Item.h"
#include "game/core/GM.h"
#include "game/core/SpriteConfig.h"
#include "game/factory/ChefCollectArea.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {
constexpr const char* kCheckColliderInvoke = "CheckCollider";
/// A drop dropped without a direction lands at least this fraction of `randomRadius` away.
constexpr float kMinScatterFactor = 0.4f;
}  // namespace

void DropObject::Awake() {
    if (!collider) collider = GetEntity().GetComponent<engine::CircleCollider>();
}

void DropObject::OnDisable() {
    CancelInvoke(kCheckColliderInvoke);
    StopMove();
}

void DropObject::SetData(const std::string& id, int amount) {
    Amount_ = amount;
    Id_ = id;
    Mergable_ = false;
    // A new identity has not been handed over, whichever way it is then placed: a pile gathered
    // from the pool is placed without a jump, and would otherwise keep its last life's mark and
    // vanish with its ingredients when taken.
    picked = false;
    const size_t cut = id.find('_');
    const std::string kind = id.substr(0, cut);
    if (GM::Ins()) {
        std::string picture;
        if (kind == "Ing") {
            const int line = cut == std::string::npos ? 0 : std::atoi(id.c_str() + cut + 1);
            picture = std::string(SpriteConfig::GetIngredientSprite(line));
        } else if (kind == "Money") {
            picture = SpriteConfig::DropMoney();
        } else if (kind == "Diamond") {
            picture = SpriteConfig::DropDiamond();
        }
        if (Sprite_ && !picture.empty()) Sprite_->SetSprite(picture);
    }
    Mergable_ = kind == "Ing";
    SetAmount();
}

void DropObject::Drop(engine::Vec3 targetCenter) {
    engine::Random& random = engine::Random::Shared();
    const engine::Vec2 direction = random.OnUnitCircle();
    const float distance = random.Range(kMinScatterFactor * randomRadius, randomRadius);
    Drop(targetCenter, engine::Vec3(direction.x, direction.y, 0) * distance, false, {});
}

void DropObject::Drop(engine::Vec3 targetCenter, engine::Vec3 Direction, bool RandomAngel, Action EndDrop) {
    allowMove = false;
    SetColliderOn(false);
    StopMove();
    picked = false;
    const float angle =
        RandomAngel ? engine::Random::Shared().Range(-kRandomAngleRange, kRandomAngleRange) : 0.0f;
    const engine::Vec3 landing = targetCenter + engine::Quat::FromZ(angle).Rotate(Direction);
    StartCheckCollider();
    moveTween = engine::Tweens(GetWorld())
                    .Jump(GetEntity(), landing, jumpPower, 1, duration)
                    .SetEase(ease)
                    .SetLink(*this)
                    .OnComplete([this, end = std::move(EndDrop)] { Landed(end); });
}

void DropObject::Landed(const Action& endDrop) {
    allowMove = true;
    AskChefAreas();
    if (!Mergable_) {
        SetColliderOn(true);
    } else {
        engine::Tweens(GetWorld())
            .DelayedCall(kMergeableColliderDelay,
                         [this] {
                             SetColliderOn(true);
                             if (ChefController::IsFullInventory()) TryMerge();
                         })
            .SetLink(*this);
    }
    if (endDrop) endDrop();
}

void DropObject::TryMerge() {
    // A drop already on its way to a receiver is taken; it does not gather.
    if (!allowMove || picked || moveTween.IsActive() || !collider) return;
    const engine::Vec3 position = GetTransform().Position();
    const std::vector<engine::Collider*> areas = GetWorld().Service<engine::PhysicsWorld>().OverlapCircle(
        engine::Vec2(position.x, position.y), collider->Radius(), TargetMerge_);
    // Only ingredients gather: money and diamonds lying about start nothing. The pointers last
    // this frame only; the sequence waits frames between drops.
    std::vector<engine::WeakRef<DropObject>> found;
    for (engine::Collider* area : areas) {
        if (!area->IsTrigger()) continue;
        if (DropObject* drop = area->GetEntity().GetComponent<DropObject>();
            drop && drop != this && drop->Mergable_) {
            found.emplace_back(drop);
        }
    }
    if (!found.empty()) StartSequence(MergeSequence(std::move(found)));
}

engine::Sequence DropObject::MergeSequence(std::vector<engine::WeakRef<DropObject>> found) {
    // Drops of other kinds set aside on the way get their colliders back at the end: a pile has no
    // safety check that would do it later.
    std::vector<engine::WeakRef<DropObject>> setAside;
    for (const engine::WeakRef<DropObject>& ref : found) {
        DropObject* other = ref.Get();
        // One that has been taken or reused since it was found is left alone.
        if (!other || !other->Mergable_ || !other->allowMove || other->Flying() ||
            !other->GetEntity().ActiveInHierarchy()) {
            continue;
        }
        if (auto* pile = dynamic_cast<DropObjectMerge*>(other); pile && pile->Id_ == Id_) {
            FlyIntoPile(*this, *pile);
            RestoreColliders(setAside);
            co_return;
        }
        other->SetColliderOn(false);
        setAside.push_back(ref);
        co_await engine::NextFrame();
    }
    // No pile of this kind around: one grows here. A pile that lands is its own gathering point.
    engine::WeakRef<DropObjectMerge> pile = dynamic_cast<DropObjectMerge*>(this);
    if (!pile) {
        engine::Entity* made = ProductZoneController::Ins() ? ProductZoneController::SpawnDropItemMerge(
                                                                  Id_, GetTransform().Position(), Amount_)
                                                            : nullptr;
        pile = made ? made->GetComponent<DropObjectMerge>() : nullptr;
        // Its amount is the pile's now: spent, though it lies here until the sequence ends.
        if (pile) Spend();
    }
    for (auto it = setAside.begin(); pile && it != setAside.end(); ++it) {
        DropObject* other = it->Get();
        if (!other || other->Flying() || !other->GetEntity().ActiveInHierarchy()) continue;
        if (other->Id_ == Id_) {
            FlyIntoPile(*other, *pile);
            setAside.erase(it);
            break;
        }
        co_await engine::NextFrame();
    }
    RestoreColliders(setAside);
    if (pile && pile.Get() != this) ReturnToPool();
}

void DropObject::RestoreColliders(const std::vector<engine::WeakRef<DropObject>>& drops) {
    for (const engine::WeakRef<DropObject>& ref : drops) {
        DropObject* drop = ref.Get();
        if (drop && drop->allowMove && !drop->picked && drop->GetEntity().ActiveInHierarchy()) {
            drop->SetColliderOn(true);
        }
    }
}

void DropObject::FlyIntoPile(DropObject& drop, DropObjectMerge& pile) {
    engine::WeakRef<DropObjectMerge> target(pile);
    engine::WeakRef<DropObject> flying(drop);
    const int amount = drop.Amount_;
    drop.PickUp(pile.GetEntity(), [target, flying, amount](const std::string&) {
        DropObjectMerge* into = target.Get();
        if (into && !into->Picked() && into->GetEntity().ActiveInHierarchy()) {
            into->AddAmount(amount);
            into->ShowRender();
            return;
        }
        // The pile was taken (or went back to its pool) while this flew in: the ingredients stay
        // on the floor where it arrived, as a pile of their own.
        DropObject* arrived = flying.Get();
        if (arrived && ProductZoneController::Ins())
            ProductZoneController::SpawnDropItemMerge(arrived->Id_, arrived->GetTransform().Position(),
                                                      amount);
    });
}

void DropObject::Spend() {
    picked = true;
    allowMove = false;
    SetColliderOn(false);
}

void DropObject::Hold() {
    StopMove();
    allowMove = false;
    picked = false;
    // As a new drop: a chef's area notes it as near, and takes it once it is collectable.
    SetColliderOn(true);
}

void DropObject::Collectable() {
    allowMove = true;
    AskChefAreas();
    SetColliderOn(true);
}

void DropObject::PickUp(engine::Entity& ownerPickUp, PickUpCallback CallBack) {
    if (!allowMove) return;
    StopMove();
    moveTween = engine::Tweens(GetWorld())
                    .Move(GetEntity(), ownerPickUp.GetTransform().Position(), kPickUpTime)
                    .SetLink(*this)
                    .OnComplete([this, callBack = std::move(CallBack)] {
                        if (picked) {
                            GetEntity().SetActive(false);
                            return;
                        }
                        picked = true;
                        CancelInvoke(kCheckColliderInvoke);
                        if (callBack) callBack(Id_ + "_1");
                        ReturnToPool();
                    });
}

void DropObject::PickUp(engine::Entity& ownerPickUp) {
    if (!allowMove) return;
    StopMove();
    moveTween = engine::Tweens(GetWorld())
                    .Move(GetEntity(), ownerPickUp.GetTransform().Position(), kPickUpTime)
                    .SetLink(*this)
                    .OnComplete([this] {
                        moveTween = engine::Tween();
                        if (picked) {
                            GetEntity().SetActive(false);
                            return;
                        }
                        // Several drops fly in at once; one the bag has no room for when it
                        // arrives stays where it came down, to be taken later, not lost.
                        Item* item = GetEntity().GetComponent<Item>();
                        BagManager& bag = BagManager::Instance();
                        if (!item || bag.IsFull()) return;
                        picked = true;
                        SetColliderOn(false);
                        bag.AddItem(*item);
                        GetEntity().SetActive(false);
                    });
}

void DropObject::ReturnToPool() {
    if (ProductZoneController::Ins()) {
        ProductZoneController::DespawnDropItem(&GetEntity());
    } else {
        GetEntity().SetActive(false);
    }
}

void DropObject::SetColliderOn(bool on) {
    if (collider) collider->SetEnabled(on);
}

void DropObject::StopMove() {
    if (moveTween.IsActive()) moveTween.Kill();
    moveTween = engine::Tween();
}

void DropObject::StartCheckCollider() {
    CancelInvoke(kCheckColliderInvoke);
    InvokeRepeating(kCheckColliderInvoke, kCheckColliderPeriod, kCheckColliderPeriod,
                    [this] { CheckCollider(); });
}

void DropObject::CheckCollider() {
    if (GetEntity().ActiveInHierarchy()) SetColliderOn(true);
}

void DropObject::AskChefAreas() {
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    ChefCollectArea* area = chef ? chef->CollectArea() : nullptr;
    if (area) area->CheckDropInside(*this);
}

}  // namespace quill
