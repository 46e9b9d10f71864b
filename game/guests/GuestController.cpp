/*
 * Takes a pooled guest from its spawn through its order and queues and back to the pool. SetData
 * rolls the order, and SetEntry or SetFunctionalZone starts a route that GetPath, StartLeg,
 * MoveSequence and EndOfThePath walk node by node. Arrive either hands the guest to the
 * destination area's queue or, at the spawn node, calls Leave. Walking and standing exclude each
 * other's helpers: the collider, the layer check and the look-out for the chef belong to standing,
 * and a new leg switches them off. Route_ marks leg ends that a newer route has overtaken.
 */
#include "game/guests/GuestController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/core/GM.h"
#include "game/core/SpriteConfig.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/GuestAnimController.h"
#include "game/guests/MapNode.h"

namespace quill {

namespace {
/// Seconds between the drawing-order checks of a standing guest.
constexpr float kCheckLayerSeconds = 0.5f;
/// Seconds a guest that jumped for joy rests before it looks for the chef again.
constexpr float kJoyRestMin = 3.0f;
constexpr float kJoyRestMax = 5.0f;
/// Distance below which a walker counts as standing on its target (no direction to walk).
constexpr float kArrivedDistance = 1e-5f;

// Gives the walk a speed of one unit per second once multiplied by the step time. A guest already
// on its target gets the zero vector, and its first step then snaps.
engine::Vec3 UnitToward(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = d.Length();
    return length <= kArrivedDistance ? engine::Vec3() : d / length;
}
}  // namespace

// --- Template -------------------------------------------------------------------------------

GuestAnimController& GuestController::AddAnimation(
    engine::Entity& guest, std::shared_ptr<const engine::AnimatorController> controller) {
    auto* guestController = guest.GetComponent<GuestController>();
    assert(guestController && "the template carries a GuestController");
    engine::Entity& anim = guest.CreateChild("Anim");
    engine::Entity& visual = anim.CreateChild("Visual");
    auto& body = visual.AddComponent<engine::SpriteRenderer>();
    // The look of the old sprite is copied before that sprite is destroyed. Afterwards Render_ and
    // the animation's MainSprite_ are the same renderer, so the walk and the idle turn mirror one
    // and the same flag.
    if (engine::SpriteRenderer* old = guestController->Render_) {
        body.SetSprite(old->SpriteName());
        body.SetSortingOrder(old->SortingOrder());
        body.SetSize(old->Size());
        guest.GetWorld().Destroy(*old);
    }
    anim.AddComponent<engine::Animator>(std::move(controller));
    auto& animation = anim.AddComponent<GuestAnimController>();
    animation.MainSprite_ = &body;
    animation.MainAnimator_ = anim.GetComponent<engine::Animator>();
    guestController->Render_ = &body;
    guestController->AnimController_ = &animation;
    return animation;
}

// --- Lifecycle ------------------------------------------------------------------------------

void GuestController::Awake() {
    body_ = GetEntity().GetComponent<engine::Body>();
}

void GuestController::OnEnable() {
    // Guests are reused, so references to the products of the previous visit must go before new
    // ones are added.
    ListProduct_.clear();
    if (AnimController_) AnimController_->PlayIdle();
}

void GuestController::OnDisable() {
    // A released guest keeps no place in the level's lists and no pending call.
    ProductZoneController::FixLoopAction_.Remove(*this, &GuestController::MoveSequence);
    // The static loops outlive the guest's stay in the level; a registration left here would keep
    // calling a guest that is back in the pool.
    ProductZoneController::OneSecLoopAction_.Remove(*this, &GuestController::CheckChef);
    CancelInvoke();
}

// --- The order ------------------------------------------------------------------------------

void GuestController::SetData(int productId) {
    ProductID_ = productId;
    // Both start equal. CurrentRequireAmount_ counts down with the deliveries, while
    // RequireAmount_ stays as the basis for the order text and the price.
    RequireAmount_ = CurrentRequireAmount_ = StaticFunction::RandomInt(1, 4);
    PayRequire_ = 0;
    GuestType_ = GameEnum::GuestType::Casual;
    // The spawner has already counted this guest, so the k-th guest of the run sees k + 1.
    const int n = ProductZoneController::GuestAmount_ + 1;
    // The 29th guest sees 30 and becomes an Influencer; the 49th sees 50 and becomes a Magican. At
    // 150 both divide, and the order of the tests makes it an Influencer.
    if (n % 30 == 0) {
        GuestType_ = GameEnum::GuestType::Influencer;
        if (Render_) Render_->SetSprite(SpriteConfig::SprG_Influencer());
    } else if (n % 50 == 0) {
        GuestType_ = GameEnum::GuestType::Magican;
        if (Render_) Render_->SetSprite(SpriteConfig::SprG_Magican());
    } else {
        // Set even for the plain type, since a reused guest may still wear the sprite of a special
        // one.
        if (Render_) Render_->SetSprite(SpriteConfig::SprG_Casual());
        CancelInvoke("CheckLayer");
    }
}

std::string GuestController::GetStringOrder() const {
    const char* icon = ProductID_ == 3   ? "<sprite=\"SpriteAsset\" name=\"SpriteAsset_8\"> "
                       : ProductID_ == 2 ? "<sprite=\"SpriteAsset\" name=\"SpriteAsset_6\"> "
                                         : "<sprite=\"SpriteAsset\" name=\"SpriteAsset_4\"> ";
    // Shows the whole order, not what is still due. Product ids other than 2 and 3 share the last
    // icon.
    return icon + std::to_string(RequireAmount_);
}

// A slot counts as taken through its child, so a product has to be parented before the next slot
// is asked for. With no free slot the guest itself is the parent, so the result is never null.
engine::Entity* GuestController::GetEmptyRoot() const {
    for (engine::Entity* root : {ItemRoot1_, ItemRoot2_, ItemRoot3_}) {
        if (root && root->GetTransform().ChildCount() == 0) return root;
    }
    return &GetEntity();
}

void GuestController::AddProduct(engine::SpriteRenderer* product) {
    // The position in this list decides the drawing order: later products draw above earlier ones.
    ListProduct_.emplace_back(product);
}

int GuestController::ReduceRequireAmount() {
    // Returns what is still due after this delivery: an order of 3 gives 2, 1 and then 0. There is
    // no floor at 0, so callers stop there.
    return --CurrentRequireAmount_;
}

void GuestController::SetPay(double price) {
    // Uses the full amount, because the remaining one has dropped by the products already
    // delivered. Three products at 2.5 make 7.5.
    PayRequire_ = RequireAmount_ * price;
}

void GuestController::BonusReward() {
    const char* id = GuestType_ == GameEnum::GuestType::Influencer ? "Diamond_2"
                     : GuestType_ == GameEnum::GuestType::Magican  ? "Diamond_3"
                                                                   : nullptr;
    // Casual guests have no reward id and leave without sound or drop.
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

void GuestController::DistanceToPlayer() const {
    ProductZoneController* zone = ProductZone_ ? ProductZone_ : ProductZoneController::Ins();
    if (!zone || !zone->ChefController_) return;
    const engine::Vec3 chef = zone->ChefController_->GetTransform().Position();
    engine::Log::Debug(engine::Format("{0}", engine::Vec3::Distance(chef, GetTransform().Position())));
}

// --- The walk -------------------------------------------------------------------------------

void GuestController::SetEntry(MapNode* node, FunctionalAreaController* queueArea) {
    assert(queueArea && "a new guest is sent to an area");
    DestinationArea_ = queueArea;
    FinalNode_ = queueArea->WaitingBox();
    ++Route_;
    if (!node) {
        // Without an entry node the guest skips the first walk: start and destination are the same
        // node when GetPath looks at them.
        StartNode_ = CurrentDesNode_ = FinalNode_;
        GetPath();
        return;
    }
    StartNode_ = node;
    StartLeg(node, node->GetRandomPosition());
}

void GuestController::SetFunctionalZone(MapNode* startNode, FunctionalAreaController* desArea) {
    DestinationArea_ = desArea;
    // With no area the route leads to the spawn node, where Arrive turns it into a departure. The
    // area is stored first because GetPath may arrive within this very call.
    SetDestination(startNode, desArea ? desArea->WaitingBox() : SpawnZone());
}

void GuestController::SetMapNode(MapNode* startNode, MapNode* finalNode) {
    ++Route_;
    StartNode_ = startNode;
    FinalNode_ = finalNode;
    GetPath();
}

void GuestController::SetDestination(MapNode* startNode, MapNode* finalNode) {
    SetMapNode(startNode, finalNode);
}

void GuestController::GetPath() {
    // A pending re-check would put CheckChef back on its loop in the middle of a walk.
    CancelInvoke("ReCheckPlayer");
    if (!StartNode_ || !FinalNode_) {
        engine::Log::Error("A guest was sent along the walk graph without a start or a destination node");
        Stop();
        return;
    }
    const auto [arrived, next] = StartNode_->GetNextNode(FinalNode_);
    if (arrived) {
        Arrive();
        return;
    }
    if (!next || !next->ConnectNode_) {
        StartNode_->ReportNoRoute(*FinalNode_);
        Stop();
        return;
    }
    StartLeg(next->ConnectNode_, next->ConnectNode_->GetPosition(*next));
    // A walking guest does not look for the chef; Arrive registers the check again.
    ProductZoneController::OneSecLoopAction_.Remove(*this, &GuestController::CheckChef);
}

void GuestController::StartLeg(MapNode* node, engine::Vec3 point) {
    CurrentDesNode_ = node;
    DesPoint_ = point;
    MoveVec_ = UnitToward(GetTransform().Position(), DesPoint_);
    // The walk sets positions itself, so speed left in the body would push the guest off its line.
    if (body_) body_->SetVelocity(engine::Vec2());
    if (AnimController_) AnimController_->PlayMove();
    // One walk step per physics step, however the leg was started.
    ProductZoneController::FixLoopAction_.Remove(*this, &GuestController::MoveSequence);
    ProductZoneController::FixLoopAction_.Add(*this, &GuestController::MoveSequence);
}

void GuestController::MoveSequence() {
    const float dt = engine::Time::kFixedDeltaTime;
    const engine::Vec3 next = GetTransform().Position() + MoveVec_ * dt;
    // Set at every step, which also overrides a mirroring left by an idle turn. A leg straight up
    // or down shows the sprite unmirrored.
    if (Render_) Render_->SetFlipX(MoveVec_.x < 0);
    // Snaps once the next position would lie within one step's length of the point; the direction
    // is fixed for the leg, so walking on would overshoot. The collider comes back here and goes
    // off again with the first full step of a following leg.
    if ((next - DesPoint_).SqrLength() <= dt * dt) {
        ProductZoneController::FixLoopAction_.Remove(*this, &GuestController::MoveSequence);
        GetTransform().SetPosition(DesPoint_);
        TurnOnPhysic();
        StartSequence(EndOfThePathNextFrame());
        return;
    }
    GetTransform().SetPosition(next);
    SetSortingOrder(SortingOrderAt(next.y));
    TurnOffPhysic();
    // PlayMove is refused during a jump. Asking at each step brings up the walk once the jump has
    // ended; otherwise the call returns at once.
    if (AnimController_) AnimController_->PlayMove();
    // The order was just set from the new height, so the timer for standing guests is not needed
    // while walking.
    CancelInvoke("CheckLayer");
}

engine::Sequence GuestController::EndOfThePathNextFrame() {
    // The snap happens in a physics step; the next leg starts with the frame after this one,
    // unless the guest has been sent on a new route meanwhile.
    const uint64_t snapFrame = GetTime().FrameCount();
    const uint32_t route = Route_;
    while (GetTime().FrameCount() <= snapFrame) co_await engine::NextFrame();
    if (route == Route_) EndOfThePath();
}

void GuestController::EndOfThePath() {
    StartNode_ = CurrentDesNode_;
    GetPath();
}

bool GuestController::Walking() const {
    return ProductZoneController::FixLoopAction_.Contains(const_cast<GuestController&>(*this),
                                                          &GuestController::MoveSequence);
}

bool GuestController::CheckingChef() const {
    return ProductZoneController::OneSecLoopAction_.Contains(const_cast<GuestController&>(*this),
                                                             &GuestController::CheckChef);
}

// --- Arrival --------------------------------------------------------------------------------

MapNode* GuestController::SpawnZone() const {
    ProductZoneController* zone = ProductZone_ ? ProductZone_ : ProductZoneController::Ins();
    return zone ? zone->SpawnNode() : nullptr;
}

void GuestController::Arrive() {
    // Decided by the node reached, not by the area. StartNode_ is non-null here because GetPath
    // checked it, so a missing spawn node does not count as a match.
    if (StartNode_ == SpawnZone()) {
        Leave();
        return;
    }
    if (AnimController_) AnimController_->PlayIdle();
    // Calls are cancelled by this name, so it must match the one in CheckLayer and in each
    // CancelInvoke.
    Invoke("CheckLayer", kCheckLayerSeconds, [this] { CheckLayer(); });
    if (DestinationArea_) DestinationArea_->AddGuestToQueue(this);
    ProductZoneController::OneSecLoopAction_.Add(*this, &GuestController::CheckChef);
}

void GuestController::Leave() {
    CancelInvoke("CheckLayer");
    ListProduct_.clear();
    TurnOnPhysic();
    // What the guest was handed leaves the floor with it, paid for or not.
    ItemCensus::Consumed(ItemKind::Product, ProductID_, HeldProducts());
    // Anything still in the guest's hands goes back to the product pool first.
    for (engine::Entity* root : {ItemRoot1_, ItemRoot2_, ItemRoot3_}) {
        if (!root || root->GetTransform().ChildCount() == 0) continue;
        engine::Entity& product = root->GetTransform().GetChild(0)->GetEntity();
        // Detached before it goes to the pool; otherwise it would stay under the guest, and the
        // slot would still count as taken on the next visit.
        product.GetTransform().SetParent(nullptr, true);
        ProductZoneController::DespawnProduct(&product);
    }
    if (AnimController_) AnimController_->PlayIdle();
    ProductZoneController::OneSecLoopAction_.Remove(*this, &GuestController::CheckChef);
    DestinationArea_ = nullptr;
    // Comes last: it gives the guest's own entity back to the pool, so the cleanup above has to be
    // finished by then.
    ProductZoneController::DespawnGuest(&GetEntity());
}

void GuestController::Stop() {
    if (AnimController_) AnimController_->PlayIdle();
    TurnOnPhysic();
}

// --- Standing -------------------------------------------------------------------------------

void GuestController::SetSortingOrder(int order) {
    if (Render_) Render_->SetSortingOrder(order);
    // Each product draws one above the one before it: a guest at order 100 has its products at
    // 101, 102 and 103. Products that no longer exist are skipped, and the others keep their
    // numbers.
    for (size_t i = 0; i < ListProduct_.size(); ++i) {
        if (engine::SpriteRenderer* product = ListProduct_[i].Get())
            product->SetSortingOrder(order + static_cast<int>(i) + 1);
    }
}

void GuestController::CheckLayer() {
    SetSortingOrder(SortingOrderAt(GetTransform().Position().y));
    // Queues itself again, so the check repeats until a walk step, a departure or the disabling
    // cancels it.
    Invoke("CheckLayer", kCheckLayerSeconds, [this] { CheckLayer(); });
}

void GuestController::CheckChef() {
    ProductZoneController* zone = ProductZone_ ? ProductZone_ : ProductZoneController::Ins();
    if (!zone || !zone->ChefController_) return;
    const engine::Vec3 chef = zone->ChefController_->GetTransform().Position();
    // Both sides are squared, which spares the root; a chef exactly at the limit does not count as
    // near.
    if ((chef - GetTransform().Position()).SqrLength() >= kJoyDistanceSqr) return;
    if (AnimController_) AnimController_->PlayJumpLoop();
    // Leaves the loop while the guest rests, or a chef standing nearby would restart the jumps at
    // each check. The rest is counted from the start of the jumps, and GetPath cancels it if the
    // guest is sent on.
    ProductZoneController::OneSecLoopAction_.Remove(*this, &GuestController::CheckChef);
    Invoke("ReCheckPlayer", engine::Random::Shared().Range(kJoyRestMin, kJoyRestMax),
           [this] { ReCheckPlayer(); });
}

void GuestController::ReCheckPlayer() {
    // Only resumes the look-out; whether the chef is near is decided at the next run of CheckChef.
    ProductZoneController::OneSecLoopAction_.Add(*this, &GuestController::CheckChef);
}

}  // namespace quill
