#include "game/combat/DropObject.h"

#include <cstdlib>

#include "engine/core/Entity.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/TweenManager.h"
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
        // Gathering landed ingredients into a pile while the chef is full comes with the combat
        // drops; here the collider simply comes back.
        engine::Tweens(GetWorld())
            .DelayedCall(kMergeableColliderDelay, [this] { SetColliderOn(true); })
            .SetLink(*this);
    }
    if (endDrop) endDrop();
}

void DropObject::Collectable() {
    allowMove = true;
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
