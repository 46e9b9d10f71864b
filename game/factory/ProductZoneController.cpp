/*
 * Runs the shared services of a level: the per-frame, per-step and per-second action lists, guest
 * spawning, the head-up display, the timed bonus offer, the star reward and the object pools.
 * Awake publishes the instance through Ins_ and builds the pools; Start then registers the spawn
 * step and starts the timers. The static pool and display methods reach the instance through Live,
 * so they need a controller that is awake. The action lists and guest counters are class-wide and
 * keep their contents until ResetClassState clears them. What a Spawn method takes from a pool
 * goes back through the Despawn method of the same kind.
 */
#include "game/factory/ProductZoneController.h"

#include "engine/anim/Animator.h"

#include <cassert>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/TweenManager.h"
#include "engine/ui/RichTextRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/combat/DropObject.h"
#include "game/combat/DropObjectMerge.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/FactoryPrefabs.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/NumberText.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductTrail.h"
#include "game/factory/ShelfController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapNode.h"

namespace quill {

namespace {
// Head-up display prefixes: an inline sprite of the "SpriteAsset" set and one blank.
constexpr const char* kPrefixGold = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_0\"> ";
constexpr const char* kPrefixDiamond = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_1\"> ";
constexpr const char* kPrefixMoney = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> ";
constexpr const char* kPrefixIngJelly = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_3\"> ";
constexpr const char* kPrefixProJelly = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_4\"> ";
constexpr const char* kPrefixIngCaramel = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_5\"> ";
constexpr const char* kPrefixProCaramel = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_6\"> ";
constexpr const char* kPrefixIngIce = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_7\"> ";
constexpr const char* kPrefixProIce = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_8\"> ";
constexpr const char* kFreeText = "Free";

/// Pool sizes: room reserved up front, and the most kept waiting.
struct PoolSize {
    std::size_t capacity;
    std::size_t maxSize;
};
constexpr PoolSize kProductPool{300, 350};
constexpr PoolSize kIngredientPool{10, 40};
constexpr PoolSize kGuestPool{40, 51};
constexpr PoolSize kDropItemPool{60, 100};
constexpr PoolSize kDropItemMergePool{10, 20};
constexpr PoolSize kMoneyObjPool{140, 150};
constexpr PoolSize kTxtIncomePool{5, 15};

/// Real seconds an income text stays up.
constexpr float kTxtIncomeSeconds = 0.5f;
/// Real seconds the reward star rests at its turn point.
constexpr float kStarRestSeconds = 0.5f;
/// Degrees either side of straight left that the star's turn point may lie.
constexpr float kStarTurnRange = 75.0f;

// Labels may be null, so a scene that leaves some of them out still goes through the same updates.
void SetLabel(engine::UiLabel* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// A stock text is shown only while its count is positive.
void SetStock(engine::UiLabel* label, const char* prefix, int count) {
    if (!label) return;
    label->Node().SetActive(count > 0);
    label->SetText(prefix + std::to_string(count));
}

int CountOf(const StockMap& stock, int id) {
    const auto it = stock.find(id);
    assert(it != stock.end() && "the chef's stock holds the keys 1, 2 and 3");
    // Where assertions are compiled out, a missing key counts as 0.
    return it == stock.end() ? 0 : it->second;
}
}  // namespace

ProductZoneController::ProductZoneController()
    : PrefabStar_(&FactoryPrefabs::Star),
      ProductPrefab_(&FactoryPrefabs::Product),
      IngredientPrefab_(&FactoryPrefabs::Ingredient),
      GuestPrefab_(&FactoryPrefabs::Guest),
      DropItemPrefab_(&FactoryPrefabs::DropItem),
      DropItemMergePrefab_(&FactoryPrefabs::DropItemMerge),
      MoneyObjPrefab_(&FactoryPrefabs::MoneyObj),
      TxtIncome_(&FactoryPrefabs::TxtIncome) {}

ProductZoneController::~ProductZoneController() = default;

// --- Lifecycle -------------------------------------------------------------------------------

void ProductZoneController::Awake() {
    // The first live instance wins. A later one destroys its own entity and leaves Ins_ and the
    // census as they are, so the running level's books are not restarted under it.
    if (!Ins_) {
        Ins_ = this;
        // The goods of a level are its own: the books start with it.
        ItemCensus::Restart();
    } else {
        GetEntity().Destroy();
    }
    InitPoolProduct();
}

void ProductZoneController::Start() {
    if (!PlayerData::OnTutorial()) VitualJoystick::DoLockJotStick_ = true;
    UpdateStarLevel();
    // Registered even while no line is open; SpawnSequence itself returns early until one is.
    FixLoopAction_.Add(*this, &ProductZoneController::SpawnSequence);
    OneSecondLoop();
    StartCountBonusMoney();
    if (ImgStar_) {
        // The resting scale is kept once, because PunchIcon scales from it. Reading the node's
        // current scale at each punch would let a punch that starts during another take the
        // swollen size as its base.
        const engine::Vec2 scale = ImgStar_->Node().LocalScale();
        ImgStarOriScale_ = engine::Vec3(scale.x, scale.y, 1);
    }
}

void ProductZoneController::Update() {
    LoopAction_.Run();
}

void ProductZoneController::FixedUpdate() {
    FixLoopAction_.Run();
}

void ProductZoneController::OnDestroy() {
    // Tested because a duplicate instance also comes through here, and its going must not
    // unpublish the live one.
    if (Ins_ == this) Ins_.Reset();
}

void ProductZoneController::ResetClassState() {
    // Static members outlast the controller. Without this reset a new level would begin with the
    // guest counts, bonus time and registered actions of the one before.
    Ins_.Reset();
    LoopAction_.Clear();
    FixLoopAction_.Clear();
    OneSecLoopAction_.Clear();
    OnStartPhase_ = true;
    GuestAmount_ = 0;
    CurrentGuestAmount_ = 0;
    BonusMoney_ = 0;
    BonusTimeCount_ = 0;
}

void ProductZoneController::OneSecondLoop() {
    // Linked to the controller: a level loaded again starts its own loop, never a second one.
    oneSecondLoop_ = engine::Tweens(GetWorld())
                         .DelayedCall(1.0f,
                                      [this] {
                                          // The list runs first and the next call is scheduled
                                          // after it. Each delayed call fires once, so the loop
                                          // goes on just because OneSecondLoop arms it again here.
                                          OneSecLoopAction_.Run();
                                          OneSecondLoop();
                                      })
                         .SetLink(*this);
}

// --- Class-wide access ------------------------------------------------------------------------

ProductZoneController& ProductZoneController::Live() {
    // Precondition: a controller is live. Callbacks that may fire after the level has gone, such
    // as those of the star and the income text, ask Ins() first instead of coming here.
    ProductZoneController* live = Ins_.Get();
    assert(live && "no live ProductZoneController");
    return *live;
}

quill::ChefController* ProductZoneController::ChefController() {
    return Live().ChefController_;
}
engine::Entity* ProductZoneController::MovingGroup() {
    return Live().MovingObjGroup_;
}
PayOffController* ProductZoneController::PayOff() {
    return Live().PayOff_;
}
quill::TutorialController* ProductZoneController::TutorialController() {
    return Live().TutorialController_;
}
UpgradePanelController* ProductZoneController::TaskPanel() {
    return Live().TaskPanel_;
}
UpgradePanelController* ProductZoneController::DeskPanel() {
    return Live().DeskPanel_;
}
UpgradePanelController* ProductZoneController::BlenderPanel() {
    return Live().BlenderPanel_;
}
FactoryMissionController* ProductZoneController::FactoryMission() {
    return Live().FactoryMision_;
}
RippleEffect2* ProductZoneController::RippleEffect() {
    return Live().RippleEffect_;
}
engine::Entity* ProductZoneController::FxUpgradeMoney() {
    return Live().UpgradeMoney_;
}
engine::Entity* ProductZoneController::FxUpgradeDiamond() {
    return Live().UpgradeDiamond_;
}

// --- Lines and guest spawning -----------------------------------------------------------------

GroupFunctinalArea* ProductZoneController::Line(int id) {
    // Ids run from 1 to 3; another value gives null, which ChooseArea tests for.
    switch (id) {
        case 1:
            return &ProductString1_;
        case 2:
            return &ProductString2_;
        case 3:
            return &ProductString3_;
        default:
            return nullptr;
    }
}

namespace {
bool IsOpen(const GroupFunctinalArea& line) {
    // A line without a cooking area counts as closed, so it neither lets guests in nor speeds up
    // their coming.
    return line.CookArea_ && line.CookArea_->OnActive();
}

int Servable(const GroupFunctinalArea& line) {
    return line.ShopArea_ ? line.ShopArea_->GetServicableAmount() : 0;
}
}  // namespace

bool ProductZoneController::AnyLineOpen() const {
    return IsOpen(ProductString1_) || IsOpen(ProductString2_) || IsOpen(ProductString3_);
}

float ProductZoneController::SpawnPeriodFactor() const {
    // Guests come faster the more the open shelves can serve; line 3's shelf is never counted.
    const int firstTwo = Servable(ProductString1_) + Servable(ProductString2_);
    if (IsOpen(ProductString3_)) return firstTwo <= 29 ? 0.4225f : 0.1f;
    if (IsOpen(ProductString2_)) return firstTwo <= 29 ? 0.55f : 0.1f;
    if (IsOpen(ProductString1_)) return Servable(ProductString1_) <= 19 ? 1.0f : 0.2f;
    return 1.0f;
}

void ProductZoneController::SpawnSequence() {
    // The clock stands still while no line is open, so that time does not count towards the next
    // guest.
    if (!AnyLineOpen()) return;
    TimeCount_ += engine::Time::kFixedDeltaTime;
    if (TimeCount_ > CurrentSpawnTime_) {
        // Restarts from zero instead of keeping the surplus, so a period is stretched to the first
        // physics step beyond it.
        TimeCount_ = 0;
        SpawnGuest();
    }
}

void ProductZoneController::SpawnGuest() {
    // Chosen again at each attempt, even one that yields no guest, so a newly opened line or a
    // fuller shelf shortens the wait from the next period on.
    CurrentSpawnTime_ = SpawnPeriodFactor() * SpawnTime_;
    // The test is "greater than": at exactly the limit one more guest still comes, so the count
    // can stand one above kMaxGuestsBeforeStop before spawning pauses.
    if (CurrentGuestAmount_ > kMaxGuestsBeforeStop) return;
    // ChooseArea has already reserved a place on the shelf it returns, so a guest must follow once
    // it gives a line. That is why the limit is tested before this call and not after it.
    GroupFunctinalArea* line = ChooseArea();
    if (!line) return;
    const engine::Vec3 position = SpawnZone_ ? SpawnZone_->GetRandomPosition() : GetTransform().Position();

    engine::Entity* guestObject = SpawnPoolGuest();
    // GuestAmount_ is not lowered when a guest leaves; CurrentGuestAmount_ is, in DespawnGuest,
    // and it is the one the limit looks at.
    ++GuestAmount_;
    ++CurrentGuestAmount_;
    guestObject->GetTransform().SetPosition(position);
    auto* guest = guestObject->GetComponent<GuestController>();
    assert(guest && "the guest template carries a GuestController");
    // ShopArea_ needs no test here, since ChooseArea passes over lines without a shelf.
    guest->SetData(line->ShopArea_->ProductionID());
    guestObject->SetActive(true);
    guest->SetProductZone(this);
    guest->SetEntry(Entry1_, line->ShopArea_);
}

GroupFunctinalArea* ProductZoneController::ChooseArea() {
    // The first line in the drawn order that is open and has room is taken. The ids are plain
    // digits, so stoi cannot fail on them.
    for (const std::string& id : StaticFunction::RandomStringArray("1_2_3", '_')) {
        GroupFunctinalArea* line = Line(std::stoi(id));
        if (!line || !IsOpen(*line) || !line->ShopArea_) continue;
        ShelfController& shelf = *line->ShopArea_;
        if (shelf.GuestOnComing() < kMaxGuestsOnComing) {
            // The place is taken at once, before the guest exists, so the next call already sees
            // it and the shelf is not promised to more than kMaxGuestsOnComing guests from here.
            shelf.SetGuestOnComing(shelf.GuestOnComing() + 1);
            return line;
        }
    }
    // Lines that are closed, full or without a shelf all end here; SpawnGuest then tries again
    // after the next period.
    return nullptr;
}

bool ProductZoneController::Jumpable(std::string_view id) const {
    // Stays null for an unknown id, which then gives false just like a zone that is missing or not
    // active.
    const EnemyZone* zone = nullptr;
    if (id == "1")
        zone = ZoneEnemyJelly_;
    else if (id == "2")
        zone = ZoneEnemyCaramel_;
    else if (id == "3")
        zone = ZoneEnemyIceCream_;
    return zone && zone->OnActive();
}

FunctionalAreaController* ProductZoneController::GetRandomFarmArea() {
    ProductZoneController& live = Live();
    if (StaticFunction::RandomInt(0, 100) <= 50) return live.ProductString1_.FarmArea_;
    return StaticFunction::RandomInt(0, 100) < 50 ? live.ProductString3_.FarmArea_
                                                  : live.ProductString2_.FarmArea_;
}

// --- Head-up display --------------------------------------------------------------------------

void ProductZoneController::UpdateInventory(const StockMap& ingredients, const StockMap& products) {
    ProductZoneController& live = Live();
    SetLabel(live.Txt_Gold_, kPrefixGold + NumberText::Plain(PlayerData::Gold()));
    SetLabel(live.Txt_Diamond_, kPrefixDiamond + NumberText::Plain(PlayerData::Diamond()));
    SetLabel(live.Txt_Money_, kPrefixMoney + StaticFunction::ConvertGold(PlayerData::Money(), kFreeText));
    // CountOf is evaluated before SetStock looks at its label, so both maps must hold the keys 1,
    // 2 and 3 even in a scene that shows none of these texts.
    SetStock(live.Txt_IngJelly_, kPrefixIngJelly, CountOf(ingredients, 1));
    SetStock(live.Txt_ProJelly_, kPrefixProJelly, CountOf(products, 1));
    SetStock(live.Txt_IngCaramel_, kPrefixIngCaramel, CountOf(ingredients, 2));
    SetStock(live.Txt_ProCaramel_, kPrefixProCaramel, CountOf(products, 2));
    SetStock(live.Txt_IngIce_, kPrefixIngIce, CountOf(ingredients, 3));
    SetStock(live.Txt_ProIce_, kPrefixProIce, CountOf(products, 3));
}

void ProductZoneController::UpdateStarLevel() {
    ProductZoneController& live = Live();
    SetLabel(live.Txt_Level_, std::to_string(PlayerData::LevelStar()));
    SetLabel(live.Txt_Star_, std::to_string(PlayerData::Star()) + "/4");
    // Four stars fill the bar: with 3 the text reads "3/4" and the fill is 0.75.
    if (live.ImgSldStar_) live.ImgSldStar_->SetFillAmount(static_cast<float>(PlayerData::Star()) * 0.25f);
    // The order the zones re-check in: machine jelly, farm jelly, machine caramel, machine ice
    // cream, farm caramel, farm ice cream.
    if (live.ZoneBlenderJelly_) live.ZoneBlenderJelly_->CheckStatus();
    if (live.ZoneFarmJelly_) live.ZoneFarmJelly_->CheckStatus();
    if (live.ZoneBlenderCaramel_) live.ZoneBlenderCaramel_->CheckStatus();
    if (live.ZoneBlenderIceCream_) live.ZoneBlenderIceCream_->CheckStatus();
    if (live.ZoneFarmCaramel_) live.ZoneFarmCaramel_->CheckStatus();
    if (live.ZoneFarmIceCream_) live.ZoneFarmIceCream_->CheckStatus();
}

void ProductZoneController::ShowEdge(engine::Animator* edge) {
    if (edge) edge->Play("Show");
}

void ProductZoneController::ShowTopUI() {
    ShowEdge(AnimTop_);
}
void ProductZoneController::ShowLeftUI() {
    ShowEdge(AnimLeft_);
}
void ProductZoneController::ShowRightUI() {
    ShowEdge(AnimRight_);
}
void ProductZoneController::ShowBottomUI() {
    ShowEdge(AnimBottom_);
}

void ProductZoneController::SetNoti(std::string note) {
    ProductZoneController& live = Live();
    if (!live.TxtNoti_) return;
    // The label's parent is the notice box. Without one the text still changes, but nothing is
    // hidden and shown again.
    engine::UiRect* box = live.TxtNoti_->Node().Parent();
    live.TxtNoti_->SetText(std::move(note));
    if (!box) return;
    // Hidden now and shown one physics step later, so the box's showing plays for every notice.
    box->SetActive(false);
    engine::Tweens(live.GetWorld())
        .DelayedCall(engine::Time::kFixedDeltaTime,
                     [handle = box->GetHandle()] {
                         // The box is held by handle, not by pointer, because it may be destroyed
                         // during the wait; the call then does nothing.
                         if (engine::UiRect* shown = handle.Get()) shown->SetActive(true);
                     })
        .SetLink(live);
}

void ProductZoneController::Add100000Money() {
    PlayerData::AddMoney(100000, LedgerReason::Gift);
    // The sum is credited first, so the chef's update already works with the new balance; without
    // a chef it is still credited.
    if (ChefController_) ChefController_->UpdateInventory();
}

void ProductZoneController::Add100Diamond() {
    PlayerData::AddDiamond(100, LedgerReason::Gift);
    if (ChefController_) ChefController_->UpdateInventory();
}

// --- Bonus money ------------------------------------------------------------------------------

void ProductZoneController::StartCountBonusMoney() {
    ProductZoneController& live = Live();
    // First leg of a cycle: this wait leads to ShowBonusOffer, the offer starts the countdown, and
    // the end of the countdown calls this method again. The callback holds a plain reference to
    // the controller, so the link that ties the call to its life is needed.
    live.bonusWait_ = engine::Tweens(live.GetWorld())
                          .DelayedCall(kBonusWaitSeconds, [&live] { live.ShowBonusOffer(); })
                          .SetLink(live);
}

void ProductZoneController::ShowBonusOffer() {
    // The text's parent node stands for the whole offer; CountDownSequence hides the same node
    // when the time is up.
    if (Txt_BonusMoney_ && Txt_BonusMoney_->Node().Parent())
        Txt_BonusMoney_->Node().Parent()->SetActive(true);
    // nearbyint rounds halves to even in the default rounding mode.
    BonusMoney_ = std::nearbyint(DataManager::GetAverageMoneyUpgrade());
    SetLabel(Txt_BonusMoney_, "x" + StaticFunction::ConvertGold(BonusMoney_, kFreeText));
    StartCountDownBonus();
}

void ProductZoneController::StartCountDownBonus() {
    // Joins the fixed-step list for the length of one offer. CountDownSequence takes itself off
    // again; left on, it would keep counting through the next wait.
    FixLoopAction_.Add(*this, &ProductZoneController::CountDownSequence);
}

void ProductZoneController::CountDownSequence() {
    BonusTimeCount_ += engine::Time::kFixedDeltaTime;
    // Share of the offer's time that has passed, so the bar fills up rather than running empty:
    // halfway through kBonusShowSeconds it stands at 0.5.
    const float shown = BonusTimeCount_ / kBonusShowSeconds;
    if (SldTime_) SldTime_->SetFillAmount(shown);
    if (shown < 1.0f) return;
    // Set back for the next offer, which would otherwise begin with a full count and close at its
    // first step.
    BonusTimeCount_ = 0;
    if (Txt_BonusMoney_ && Txt_BonusMoney_->Node().Parent())
        Txt_BonusMoney_->Node().Parent()->SetActive(false);
    StartCountBonusMoney();
    // This happens while FixedUpdate is running the same list, so FixLoopAction_ has to cope with
    // an action that removes itself during a run.
    FixLoopAction_.Remove(*this, &ProductZoneController::CountDownSequence);
}

// --- Star reward ------------------------------------------------------------------------------

namespace {
/// The world point under a HUD node, through the scene's camera; `fallback` without one.
engine::Vec3 WorldPointOf(engine::World& world, const engine::UiImage* image, engine::Vec3 fallback) {
    // A HUD node has a screen position, while the star flies in world space, so the point is
    // converted through the camera as it stands at this moment. The depth comes from the fallback,
    // because the screen point has none.
    const engine::Camera2D* camera = world.FindFirst<engine::Camera2D>();
    if (!image || !camera) return fallback;
    const engine::Vec2 point = camera->ScreenToWorld(image->Node().ScreenPosition());
    return {point.x, point.y, fallback.z};
}

/// A punch of the star icon's scale: out by `strength` and back, `vibrations` swings, fading.
void PunchIcon(engine::World& world, engine::UiImage* icon, engine::Vec3 original, float strength,
               float seconds, int vibrations) {
    if (!icon) return;
    // The node is held by handle, since the icon may go before the tween ends. Linear easing keeps
    // t in step with time and leaves the shape of the punch to the formula alone.
    engine::Tweens(world)
        .Value(0, 1, seconds,
               [handle = icon->Node().GetHandle(), original, strength, vibrations](float t) {
                   engine::UiRect* node = handle.Get();
                   if (!node) return;
                   constexpr float kPi = 3.14159265f;
                   // Each vibration is half a sine wave, outward and inward in turn, and (1 - t)
                   // lets them die down to the original scale. With strength 1.25 and 10
                   // vibrations, t = 0.05 gives 1 x 0.95 x 1.25 = 1.19, so the icon is about 2.19
                   // times its size there.
                   const float swing =
                       std::sin(t * kPi * static_cast<float>(vibrations)) * (1 - t) * strength;
                   node->SetLocalScale(engine::Vec2(original.x * (1 + swing), original.y * (1 + swing)));
               })
        .SetEase(engine::Ease::Linear);
}
}  // namespace

void ProductZoneController::CreateStar(engine::Entity& position) {
    ProductZoneController& live = Live();
    engine::World& world = live.GetWorld();
    // The star makes two flights with a rest between them: from here to a turn point, then to the
    // icon on the head-up display. Each stage is started by the finish callback of the one before.
    const engine::Vec3 start = position.GetTransform().Position();
    engine::Entity& star = live.PrefabStar_(world, live.GetEntity().GetScene());
    star.GetTransform().SetPosition(start);
    star.GetTransform().SetRotation(engine::Quat::Identity());
    if (live.StarParent_) star.GetTransform().SetParent(&live.StarParent_->GetTransform(), true);
    star.GetTransform().SetLocalScale(engine::Vec3::One());

    // The turn point: one unit to the left, turned by up to 75 degrees either way.
    constexpr float kDegToRad = 3.14159265f / 180.0f;
    const float angle = engine::Random::Shared().Range(-kStarTurnRange, kStarTurnRange) * kDegToRad;
    // Angle 0 gives the offset (-1, 0) and 75 degrees about (-0.26, -0.97), so within the range
    // the turn point stays left of the start.
    const engine::Vec3 turn = start + engine::Vec3(-std::cos(angle), -std::sin(angle), 0);
    // The star may be destroyed while it flies or rests, so the callbacks carry a weak reference
    // and look it up when they run.
    engine::WeakRef<engine::Entity> flying(star);
    star.AddComponent<ProductMotionController>().StartMotion(start, turn, [flying, turn, &world] {
        engine::Tweens(world)
            .DelayedCall(kStarRestSeconds,
                         [flying, turn, &world] {
                             engine::Entity* resting = flying.Get();
                             ProductZoneController* zone = Ins();
                             if (!resting || !zone) return;
                             // Worked out after the rest, not when the star is created, so camera
                             // moves up to now are allowed for. Without an icon or camera the
                             // target is the turn point itself: the star stays put for the
                             // flight's time and the arrival steps still run.
                             const engine::Vec3 icon = WorldPointOf(world, zone->ImgStar_, turn);
                             // A second component is added because a ProductMotionController
                             // serves one flight and destroys itself on arrival.
                             resting->AddComponent<ProductMotionController>().StartMotion(
                                 turn, icon, [flying, &world] {
                                     ProductZoneController* arrived = Ins();
                                     if (!arrived) return;
                                     GM::PlaySoundOneShot(GameEnum::UISoundType::RewardSound);
                                     // The star count and bar are refreshed when the star reaches
                                     // the icon, not when it sets out.
                                     UpdateStarLevel();
                                     PunchIcon(world, arrived->ImgStar_, arrived->ImgStarOriScale_, 1.25f,
                                               0.5f, 10);
                                     // The star is made straight from its template and belongs to
                                     // no pool, so it is destroyed instead of released.
                                     if (engine::Entity* done = flying.Get()) done->Destroy();
                                 });
                         })
            .SetLink(*flying.Get());
    });
}

// --- Pools ------------------------------------------------------------------------------------

std::unique_ptr<ProductZoneController::Pool> ProductZoneController::MakePool(EntityTemplate& prefab,
                                                                             std::size_t capacity,
                                                                             std::size_t maxSize) {
    assert(prefab && "every pooled kind has a template");
    // The template is captured by reference to the controller's member, so a template exchanged
    // later applies to objects created from then on. The pool keeps weak references, because a
    // scene can destroy an object while the pool still lists it; that is why the hooks below test
    // for null.
    auto create = [this, &prefab]() {
        return engine::WeakRef<engine::Entity>(prefab(GetWorld(), GetEntity().GetScene()));
    };
    auto onGet = [](engine::WeakRef<engine::Entity>& ref) {
        if (engine::Entity* e = ref.Get()) e->SetActive(true);
    };
    auto onRelease = [](engine::WeakRef<engine::Entity>& ref) {
        engine::Entity* e = ref.Get();
        if (!e) return;
        // Back at the scene root, so a kept object never counts among a stack's children.
        e->GetTransform().SetParent(nullptr);
        e->SetActive(false);
    };
    auto onDestroy = [](engine::WeakRef<engine::Entity>& ref) {
        if (engine::Entity* e = ref.Get()) e->Destroy();
    };
    // The create hook holds this and a reference to a member, so the pool must not be used after
    // the controller has gone.
    return std::make_unique<Pool>(create, onGet, onRelease, onDestroy, capacity, maxSize);
}

void ProductZoneController::InitPoolProduct() {
    PoolProduct_ = MakePool(ProductPrefab_, kProductPool.capacity, kProductPool.maxSize);
    PoolIngredient_ = MakePool(IngredientPrefab_, kIngredientPool.capacity, kIngredientPool.maxSize);
    PoolGuest_ = MakePool(GuestPrefab_, kGuestPool.capacity, kGuestPool.maxSize);
    PoolDropItem_ = MakePool(DropItemPrefab_, kDropItemPool.capacity, kDropItemPool.maxSize);
    PoolDropItemMerge_ =
        MakePool(DropItemMergePrefab_, kDropItemMergePool.capacity, kDropItemMergePool.maxSize);
    PoolMoneyObj_ = MakePool(MoneyObjPrefab_, kMoneyObjPool.capacity, kMoneyObjPool.maxSize);
    PoolTxtIncome_ = MakePool(TxtIncome_, kTxtIncomePool.capacity, kTxtIncomePool.maxSize);
}

engine::Entity* ProductZoneController::Take(Pool& pool) {
    // A kept object destroyed from outside (its scene going) is skipped; a fresh one follows.
    for (;;) {
        // The result is not null, so the Spawn methods use it without a test. This relies on the
        // template giving a live entity; if it did not, the loop would not end.
        engine::WeakRef<engine::Entity> ref = pool.Get();
        if (engine::Entity* e = ref.Get()) return e;
    }
}

void ProductZoneController::Give(Pool& pool, engine::Entity* obj) {
    assert(obj && "released a null object");
    // Where assertions are compiled out, a null object is ignored and the pool stays as it was.
    if (obj) pool.Release(engine::WeakRef<engine::Entity>(obj));
}

engine::Entity* ProductZoneController::SpawnProduct() {
    engine::Entity* product = Take(*Live().PoolProduct_);
    // The first child holds the trail. A reused product may still carry points from its last
    // flight, so the trail is switched off and emptied here; it stays hidden until someone
    // activates it again.
    if (product->GetTransform().ChildCount() > 0) {
        engine::Entity& trailHolder = product->GetTransform().GetChild(0)->GetEntity();
        trailHolder.SetActive(false);
        if (auto* trail = trailHolder.GetComponent<ProductTrail>()) trail->Clear();
    }
    return product;
}

void ProductZoneController::DespawnProduct(engine::Entity* obj) {
    Give(*Live().PoolProduct_, obj);
}

engine::Entity* ProductZoneController::SpawnIngredient() {
    return Take(*Live().PoolIngredient_);
}

void ProductZoneController::DespawnIngredient(engine::Entity* obj) {
    Give(*Live().PoolIngredient_, obj);
}

engine::Entity* ProductZoneController::SpawnPoolGuest() {
    return Take(*Live().PoolGuest_);
}

void ProductZoneController::DespawnGuest(engine::Entity* obj) {
    // Makes room under the limit that SpawnGuest tests. To be called once per spawned guest: a
    // second call for the same one would lower the count again and let too many in.
    --CurrentGuestAmount_;
    Give(*Live().PoolGuest_, obj);
}

namespace {
template <typename Drop>
Drop& DropOf(engine::Entity& entity) {
    // Precondition: the entity comes from a pool whose template carries this component. The
    // reference is formed without a further test.
    Drop* drop = entity.GetComponent<Drop>();
    assert(drop && "the drop template carries its drop component");
    return *drop;
}
}  // namespace

engine::Entity* ProductZoneController::SpawnDropItem(const std::string& id, engine::Vec3 pos, int amount,
                                                     bool offDrop) {
    engine::Entity* entity = Take(*Live().PoolDropItem_);
    entity->GetTransform().SetPosition(pos);
    auto& drop = DropOf<DropObject>(*entity);
    // Id and amount are set before the item is held or dropped, so a reused object does not start
    // with those of its last use.
    drop.SetData(id, amount);
    if (offDrop) {
        drop.Hold();
    } else {
        drop.Drop(pos);
    }
    return entity;
}

engine::Entity* ProductZoneController::SpawnDropItem(const std::string& id, engine::Vec3 pos,
                                                     engine::Vec3 direction, int amount, bool offDrop) {
    engine::Entity* entity = Take(*Live().PoolDropItem_);
    entity->GetTransform().SetPosition(pos);
    auto& drop = DropOf<DropObject>(*entity);
    drop.SetData(id, amount);
    if (offDrop) {
        drop.Hold();
    } else {
        // The direction goes to Drop alone; with offDrop the item is held at its position and the
        // direction has no effect.
        drop.Drop(pos, direction, true, {});
    }
    return entity;
}

void ProductZoneController::DespawnDropItem(engine::Entity* obj) {
    Give(*Live().PoolDropItem_, obj);
}

engine::Entity* ProductZoneController::SpawnDropItemMerge(const std::string& id, engine::Vec3 pos,
                                                          int amount) {
    engine::Entity* entity = Take(*Live().PoolDropItemMerge_);
    entity->GetTransform().SetPosition(pos);
    auto& pile = DropOf<DropObjectMerge>(*entity);
    // No Drop here: this pile appears at its place at once, unlike the overload below, which lets
    // it travel there first.
    pile.SetPos(pos);
    pile.SetData(id, amount);
    return entity;
}

engine::Entity* ProductZoneController::SpawnDropItemMerge(const std::string& id, engine::Vec3 startPos,
                                                          engine::Vec3 finalPos, int amount,
                                                          bool randomAngel) {
    engine::Entity* entity = Take(*Live().PoolDropItemMerge_);
    entity->GetTransform().SetPosition(startPos);
    auto& pile = DropOf<DropObjectMerge>(*entity);
    pile.SetData(id, amount);
    // The drop's own Id() names its drop id, so the handle is to its entity.
    engine::WeakRef<engine::Entity> landed(entity);
    // Drop is given the way to go, not the end point: from (1, 0) to (4, 2) it gets (3, 2).
    pile.Drop(startPos, finalPos - startPos, randomAngel, [landed, amount] {
        engine::Entity* e = landed.Get();
        // If the pile has been destroyed on the way, nothing is done. Otherwise it gets the amount
        // captured at the spawn, which replaces whatever amount it holds by then.
        if (auto* p = e ? e->GetComponent<DropObjectMerge>() : nullptr) {
            p->SetAmount(amount);
            p->SetPos();
        }
    });
    return entity;
}

void ProductZoneController::DespawnDropItemMerge(engine::Entity* obj) {
    Give(*Live().PoolDropItemMerge_, obj);
}

engine::Entity* ProductZoneController::SpawnMoneyObj() {
    return Take(*Live().PoolMoneyObj_);
}

void ProductZoneController::DespawnMoneyObj(engine::Entity* obj) {
    Give(*Live().PoolMoneyObj_, obj);
}

void ProductZoneController::SpawnTxtIncome(engine::Entity& root, const std::string& income) {
    ProductZoneController& live = Live();
    engine::Entity* text = Take(*live.PoolTxtIncome_);
    text->GetTransform().SetPosition(root.GetTransform().Position());
    // The text sits on the template's first child, as plain text, rich text or both; each one
    // found gets the same string. Without a child the object is still taken and returned on time.
    if (text->GetTransform().ChildCount() > 0) {
        engine::Entity& shown = text->GetTransform().GetChild(0)->GetEntity();
        if (auto* label = shown.GetComponent<engine::TextRenderer>()) label->SetText(income);
        // A template with rich text shows the income's inline sprite markup as pictures.
        if (auto* rich = shown.GetComponent<engine::RichTextRenderer>()) rich->SetText(income);
    }
    // Real time, so the text goes after 0.5 s whatever the game's time scale.
    engine::Tweens(live.GetWorld())
        .DelayedCall(kTxtIncomeSeconds,
                     [shown = engine::WeakRef<engine::Entity>(text)] {
                         // Ins() is tested as well as the text, because DespawnTxtIncome goes
                         // through Live, which needs a controller.
                         if (engine::Entity* e = shown.Get(); e && Ins()) DespawnTxtIncome(e);
                     })
        .SetLink(live);
}

void ProductZoneController::DespawnTxtIncome(engine::Entity* obj) {
    Give(*Live().PoolTxtIncome_, obj);
}

}  // namespace quill
