#include "game/guests/GuestController.h"

#include "engine/physics/Collider.h"
#include "game/core/GM.h"
#include "game/core/SpriteConfig.h"
#include "game/core/StaticFunction.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/MapNode.h"

namespace quill {

namespace {
/// Seconds of game time a guest with nowhere to go takes to leave the floor, so that a product
/// still flying into its hands lands first.
constexpr float kLeaveSeconds = 1.0f;
}  // namespace

void GuestController::OnEnable() { ListProduct_.clear(); }

void GuestController::OnDisable() {
    ProductZoneController::FixLoopAction_.Remove(*this, &GuestController::MoveSequence);
    CancelInvoke();
}

void GuestController::SetData(int productId) {
    ProductID_ = productId;
    RequireAmount_ = CurrentRequireAmount_ = StaticFunction::RandomInt(1, 4);
    PayRequire_ = 0;
    // The spawner has already counted this guest, so the k-th guest of the run sees k + 1.
    const int n = ProductZoneController::GuestAmount_ + 1;
    if (n % 30 == 0) {
        GuestType_ = GameEnum::GuestType::Influencer;
        if (Render_) Render_->SetSprite(SpriteConfig::SprG_Influencer());
    } else if (n % 50 == 0) {
        GuestType_ = GameEnum::GuestType::Magican;
        if (Render_) Render_->SetSprite(SpriteConfig::SprG_Magican());
    } else {
        GuestType_ = GameEnum::GuestType::Casual;
        if (Render_) Render_->SetSprite(SpriteConfig::SprG_Casual());
    }
}

void GuestController::SetEntry(MapNode* node, FunctionalAreaController* queueArea) {
    StartNode_ = node;
    DestinationArea_ = queueArea;
    SendTo(queueArea ? queueArea->WaitingBox() : nullptr);
}

void GuestController::SetFunctionalZone(MapNode* startNode, FunctionalAreaController* desArea) {
    StartNode_ = startNode;
    DestinationArea_ = desArea;
    if (!desArea) {
        TurnOffPhysic();
        Invoke("Leave", kLeaveSeconds, [this] { Leave(); });
        return;
    }
    SendTo(desArea->WaitingBox());
}

void GuestController::SetMapNode(MapNode* startNode, MapNode* finalNode) {
    StartNode_ = startNode;
    SendTo(finalNode);
}

void GuestController::SendTo(MapNode* finalNode) {
    FinalNode_ = finalNode;
    TurnOffPhysic();
    ProductZoneController::FixLoopAction_.Remove(*this, &GuestController::MoveSequence);
    ProductZoneController::FixLoopAction_.Add(*this, &GuestController::MoveSequence);
}

void GuestController::MoveSequence() {
    ProductZoneController::FixLoopAction_.Remove(*this, &GuestController::MoveSequence);
    if (FinalNode_) GetTransform().SetPosition(FinalNode_->GetRandomPosition());
    StartNode_ = FinalNode_;
    Arrive();
}

void GuestController::Arrive() {
    const bool leaving = !DestinationArea_ || (ProductZone_ && FinalNode_ && FinalNode_ == ProductZone_->SpawnNode());
    if (leaving) {
        Leave();
        return;
    }
    TurnOnPhysic();
    DestinationArea_->AddGuestToQueue(this);
}

void GuestController::Leave() {
    // Anything still in the guest's hands goes back to the product pool first.
    for (engine::Entity* root : {ItemRoot1_, ItemRoot2_, ItemRoot3_}) {
        if (root && root->GetTransform().ChildCount() > 0) {
            ProductZoneController::DespawnProduct(&root->GetTransform().GetChild(0)->GetEntity());
        }
    }
    ListProduct_.clear();
    TurnOnPhysic();
    DestinationArea_ = nullptr;
    FinalNode_ = nullptr;
    ProductZoneController::DespawnGuest(&GetEntity());
}

engine::Entity* GuestController::GetEmptyRoot() const {
    for (engine::Entity* root : {ItemRoot1_, ItemRoot2_, ItemRoot3_}) {
        if (root && root->GetTransform().ChildCount() == 0) return root;
    }
    return &GetEntity();
}

void GuestController::AddProduct(engine::SpriteRenderer* product) { ListProduct_.emplace_back(product); }

std::string GuestController::GetStringOrder() const {
    const char* icon = ProductID_ == 3   ? "<sprite=\"SpriteAsset\" name=\"SpriteAsset_8\"> "
                       : ProductID_ == 2 ? "<sprite=\"SpriteAsset\" name=\"SpriteAsset_6\"> "
                                         : "<sprite=\"SpriteAsset\" name=\"SpriteAsset_4\"> ";
    return icon + std::to_string(RequireAmount_);
}

void GuestController::BonusReward() {
    const char* id = GuestType_ == GameEnum::GuestType::Influencer ? "Diamond_2"
                     : GuestType_ == GameEnum::GuestType::Magican  ? "Diamond_3"
                                                                   : nullptr;
    if (!id) return;
    GM::PlaySoundOneShot(GameEnum::UISoundType::NotiSound);
    ProductZoneController::SpawnDropItem(id, GetTransform().Position(), 1, false);
}

void GuestController::TurnOffPhysic() {
    if (Collider_) Collider_->SetEnabled(false);
}

void GuestController::TurnOnPhysic() {
    if (Collider_) Collider_->SetEnabled(true);
}

int GuestController::ReduceRequireAmount() { return --CurrentRequireAmount_; }

void GuestController::SetPay(double price) { PayRequire_ = RequireAmount_ * price; }

}  // namespace quill
