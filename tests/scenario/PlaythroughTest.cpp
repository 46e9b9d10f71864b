// A new player's first session, played end to end as a person plays it: the game starts from its
// first scene with an empty data store, goes through the loading screen into the level, and the
// whole tutorial is played through the screen only — the greeting's button, the on-screen
// joystick, taps on the guide's text box where the camera has flown to show a place — through the
// first loop: unlock the machine, unlock the farm, jump its fence and fight its monsters for
// ingredients, jump out, blend, stock the shelf, serve guests at the desk, collect the money
// pile, visit the desk's upgrade pad, pick up the diamond gift, and the last word's button. Then
// the game starts again from the saved record and the level comes back as the player left it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera2D.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/DropObject.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/LevelConfig.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/diagnostics/InvariantChecker.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/guests/GuestController.h"
#include "game/guests/PayOffController.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/scenes/GameScenes.h"
#include "game/tutorial/TutorialController.h"
#include "tests/scenario/FarmingBot.h"
#include "tests/scenario/PlaythroughBot.h"
#include "tests/scenario/ScenarioPlaces.h"
#include "tests/support/TestWorld.h"

namespace quill::test {
namespace {

using engine::Vec2;

/// The app's portrait screen.
constexpr Vec2 kScreen{540, 960};
/// A session's cap: about four minutes of game time.
constexpr int kFrameBudget = 70 * 240;
/// Ingredients gathered in the farm: five products' worth (the tutorial asks for at least 8). A
/// kill throws two or three, so the chef may come out with a few more.
constexpr int kIngredients = 15;
/// Game seconds the player spends on a guide's text before tapping it.
constexpr double kReadSeconds = 1;
/// Gathered on a trip that goes ahead of the guide: too few to end the farm step, however the
/// last kill's drops fall.
constexpr int kFewIngredients = 4;

template <typename Pad>
Pad* PadOf(engine::World& world, const BlenderController& machine) {
    for (Pad* pad : world.FindAll<Pad>())
        if (pad->MainBlender_ == &machine) return pad;
    return nullptr;
}

/// One run of the game in a world of its own: the app's scenes from the start scene on, over the
/// world's in-memory preference store, which may hold a saved record.
struct Session {
    explicit Session(const std::string& savedRecord) {
        if (!savedRecord.empty()) Prefs().SetString(Constant::Pre_PlayerData, savedRecord);
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        game::RegisterGameScenes(world.Get());
        world->LoadScene(game::kStartSceneName);
    }
    engine::Preferences& Prefs() { return world->Service<PreferenceService>().Prefs(); }

    /// Ticks through the start and loading scenes; then the level's parts are at hand.
    ::testing::AssertionResult EnterLevel() {
        auto up =
            bot.WaitFor([] { return ProductZoneController::Ins() != nullptr; }, 15, "the gameplay scene");
        if (!up) return up;
        zone = ProductZoneController::Ins();
        auto* joystick = world->FindFirst<VitualJoystick>();
        camera = world->FindFirst<engine::Camera2D>();
        if (!zone->ChefController_ || !joystick || !camera || !zone->TutorialController_ ||
            !ProductZoneController::PayOff())
            return ::testing::AssertionFailure()
                   << "the level lacks a chef, joystick, camera, tutorial or desk";
        bot.Attach(zone->ChefController_->GetEntity());
        return ::testing::AssertionSuccess();
    }

    TestWorld world;
    PlaythroughBot bot{world, kFrameBudget};
    ProductZoneController* zone = nullptr;
    const engine::Camera2D* camera = nullptr;
};

class PlaythroughTest : public ::testing::Test {
  protected:
    PlaythroughTest() { NewRun(); }
    ~PlaythroughTest() override {
        session.reset();
        game::ResetFactoryRunState();
    }

    /// Class-wide state as at program start, and the same random draws every run.
    static void NewRun() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(20260214);
    }
    void Start(const std::string& savedRecord = {}) {
        session = std::make_unique<Session>(savedRecord);
        checker = std::make_unique<InvariantChecker>(session->world.Get());
        session->bot.SetObserver([this] { Observe(); });
    }
    PlaythroughBot& Bot() { return session->bot; }

    /// Notes every tutorial step the level shows and every bundle the desk puts on the pile, and
    /// checks that the camera keeps the chef in the picture.
    void Observe() {
        if (const std::string broken = checker->CheckEachSecond(); !broken.empty() && brokenSeen++ == 0)
            ADD_FAILURE() << broken;
        ProductZoneController* zone = ProductZoneController::Ins();
        if (!zone) return;
        if (zone->TutorialController_ && PlayerData::OnTutorial() == 0) {
            const int step = zone->TutorialController_->CurrentStep();
            if (steps.empty() || steps.back() != step) steps.push_back(step);
            if (session->Prefs().Has(Constant::Pre_PlayerData)) savedWhileRunning = true;
        }
        if (pile) NotePays();
        // While the guide has flown the camera to a place, the chef is meant to be out of sight.
        if (session->camera && !ProductZoneController::OnStartPhase_ && !CameraFollow2D::OnLock_)
            NoteChefOnScreen();
    }
    /// A bundle is a child of the pile named "M_" and its value; a new child is a new pay.
    void NotePays() {
        std::set<const engine::Entity*> now;
        const engine::Transform& node = pile->GetTransform();
        for (int i = 0; i < node.ChildCount(); ++i) {
            const engine::Entity& bundle = node.GetChild(i)->GetEntity();
            now.insert(&bundle);
            if (!bundlesOnPile.count(&bundle)) pays.push_back(std::stod(bundle.Name().substr(2)));
        }
        bundlesOnPile = std::move(now);
    }
    void NoteChefOnScreen() {
        const engine::Camera2D& camera = *session->camera;
        const float halfHeight = camera.OrthographicSize();
        const float halfWidth = halfHeight * kScreen.x / kScreen.y;
        const Vec2 off = At(*ProductZoneController::ChefController()) - camera.Position();
        const bool inside = std::abs(off.x) < halfWidth - 0.5f && std::abs(off.y) < halfHeight - 0.5f;
        if (!inside && framesOffScreen++ == 0)
            ADD_FAILURE() << "the chef walked out of the picture: " << Bot().Where() << ", camera at ("
                          << camera.Position().x << ", " << camera.Position().y << ") showing " << halfWidth
                          << " x " << halfHeight << " either way";
    }

    int ProductsPaid(double income) const {
        int products = 0;
        for (double pay : pays) products += static_cast<int>(pay / income + 0.5);
        return products;
    }
    /// Products held by guests who have not got all they asked for, and so have not paid yet.
    int ProductsWaiting() const {
        int products = 0;
        for (const GuestController* guest : session->world->FindAll<GuestController>()) {
            const int held = static_cast<int>(guest->ListProduct().size());
            if (held < guest->RequireAmount()) products += held;
        }
        return products;
    }
    // --- Phases of play ----------------------------------------------------------------------
    // Each runs on the level entered by `EnterNewGame` and stops the test at the first fault.

    /// A fresh game up to the level, with the parts the player walks to at hand.
    void EnterNewGame() {
        Start();
        ASSERT_TRUE(session->EnterLevel());
        ASSERT_EQ(PlayerData::OnTutorial(), 0) << "an empty data store is a new player";
        ProductZoneController& zone = *session->zone;
        engine::World& world = session->world.Get();
        chef = zone.ChefController_;
        tutorial = zone.TutorialController_;
        machine = zone.ProductString1_.CookArea_;
        shelf = zone.ProductString1_.ShopArea_;
        machinePad = zone.ZoneBlenderJelly_;
        farmPad = zone.ZoneFarmJelly_;
        farm = zone.ZoneEnemyJelly_;
        desk = ProductZoneController::PayOff();
        pile = desk->CollectMoneyController_;
        deskUpgrade = world.FindFirst<PayOffUpgradeArea>();
        ASSERT_TRUE(machine && shelf && machinePad && farmPad && farm && pile && deskUpgrade);
        startMoney = PlayerData::Money();
    }

    // --- The guide --------------------------------------------------------------------------

    bool TextShown() const { return tutorial->ObjTxtBox_ && tutorial->ObjTxtBox_->ActiveInHierarchy(); }
    /// Waits for `step` with its text on screen, and checks the text is the step's.
    ::testing::AssertionResult TextAt(int step, double seconds) {
        auto shown = Bot().WaitFor([&] { return tutorial->CurrentStep() == step && TextShown(); }, seconds,
                                   "the text of tutorial step " + std::to_string(step));
        if (!shown) return shown;
        const std::string& text = tutorial->TxtTutorialDescription_->Text();
        if (text != tutorial->ListStep_[static_cast<size_t>(step)].StrTutorialDescription_)
            return ::testing::AssertionFailure() << "step " << step << " shows \"" << text << "\"";
        textsRead.push_back(step);
        // A person reads before tapping; the box has popped in by then.
        return Bot().Idle(kReadSeconds);
    }
    /// A step with a button on its box over the dimmed level: the button goes on.
    void PressTheButton(int step) {
        ASSERT_TRUE(TextAt(step, 10));
        ASSERT_TRUE(tutorial->BtnStep_->ActiveInHierarchy());
        EXPECT_TRUE(tutorial->BlackBG_->ActiveInHierarchy()) << "the level is dimmed under the text";
        Bot().TapOn(*tutorial->BtnStep_);
        EXPECT_FALSE(tutorial->BlackBG_->ActiveInHierarchy());
        EXPECT_TRUE(PlayerData::OnTutorial() == 1 || tutorial->CurrentStep() == step + 1)
            << "the button goes on";
    }
    /// A step that flies the camera to its place: the text shows there; a tap on it flies the
    /// camera back, frees the joystick and shows the hand pointing the way.
    void FollowTheGuide(int step) {
        ASSERT_TRUE(TextAt(step, 10));
        EXPECT_TRUE(CameraFollow2D::OnLock_) << "the camera is away at the step's place";
        EXPECT_TRUE(VitualJoystick::DoLockJotStick_) << "the chef waits while the camera is away";
        Bot().TapOn(*tutorial->ObjTxtBox_);
        EXPECT_FALSE(TextShown());
        ASSERT_TRUE(Bot().WaitFor([] { return !CameraFollow2D::OnLock_ && !VitualJoystick::DoLockJotStick_; },
                                  10, "the camera back at the chef"));
        EXPECT_TRUE(tutorial->ObjHand()->ActiveSelf()) << "the hand shows the way";
    }
    /// A step that talks while the player plays on: a tap puts its text away.
    void ReadAndGoOn(int step, double seconds = 10) {
        ASSERT_TRUE(TextAt(step, seconds));
        Bot().TapOn(*tutorial->ObjTxtBox_);
        EXPECT_FALSE(TextShown());
    }

    /// The greeting, then steps 1 to 4's start: the first press frees the joystick; the camera
    /// shows the machine's and the farm's unlock pads, which take their prices while the chef
    /// stands on them, and then the farm.
    void UnlockTheFirstLine() {
        PlaythroughBot& bot = Bot();
        ASSERT_NO_FATAL_FAILURE(PressTheButton(0));
        ASSERT_TRUE(TextAt(1, 2));
        EXPECT_TRUE(VitualJoystick::DoLockJotStick_) << "the joystick waits for the first press";
        bot.Tap();
        EXPECT_FALSE(VitualJoystick::DoLockJotStick_) << "a press at step 1 frees the joystick";
        EXPECT_FALSE(TextShown()) << "and puts the text away";

        ASSERT_NO_FATAL_FAILURE(FollowTheGuide(2));
        const double machinePrice = DataManager::CurrentLeveConfig().Machine(1).UnlockPrice();
        ASSERT_TRUE(bot.WalkTo(AreaOf(*machinePad), 0.2f, "the machine unlock pad"));
        ASSERT_TRUE(bot.WaitFor([&] { return machine->OnActive(); }, 12, "the machine to open"));
        EXPECT_DOUBLE_EQ(PlayerData::Money(), startMoney - machinePrice);
        EXPECT_TRUE(machine->GetEntity().ActiveInHierarchy());
        EXPECT_TRUE(shelf->GetEntity().ActiveInHierarchy());

        ASSERT_NO_FATAL_FAILURE(FollowTheGuide(3));
        ASSERT_TRUE(bot.WalkTo(AreaOf(*farmPad), 0.2f, "the farm unlock pad"));
        ASSERT_TRUE(bot.WaitFor([&] { return farm->OnActive(); }, 12, "the farm zone to open"));
        const double farmPrice = farmPad->UnlockPrice();
        EXPECT_GT(farmPrice, 0);
        EXPECT_DOUBLE_EQ(PlayerData::Money(), startMoney - machinePrice - farmPrice);
        ASSERT_NO_FATAL_FAILURE(FollowTheGuide(4));
    }

    /// Steps 8 and 9, from the desk's upgrade pad: the diamonds thrown around it picked up one by
    /// one, then the last word's button, which ends the tutorial.
    void CollectTheGiftAndEnd() {
        PlaythroughBot& bot = Bot();
        ASSERT_NO_FATAL_FAILURE(ReadAndGoOn(8));
        // The chef stands where they are thrown from: those landing close by come at once, the
        // others are walked to.
        for (int trip = 0; trip < TutorialController::kDiamondDrops && PlayerData::Diamond() < 10; ++trip) {
            const DropObject* next = nullptr;
            for (const DropObject* drop : session->world->FindAll<DropObject>())
                if (drop->DropId() == "Diamond_2" && drop->AllowMove() && !drop->Picked()) next = drop;
            if (!next) break;
            const engine::Vec3 at = next->GetTransform().Position();
            ASSERT_TRUE(bot.WalkTo({at.x, at.y}, 0.5f, "a diamond"));
            ASSERT_TRUE(bot.Idle(0.3));
        }
        ASSERT_TRUE(bot.WaitFor([] { return PlayerData::Diamond() >= 10; }, 5, "ten diamonds"));
        EXPECT_FALSE(session->Prefs().Has(Constant::Pre_PlayerData))
            << "nothing is saved while the tutorial runs";
        ASSERT_NO_FATAL_FAILURE(PressTheButton(9));
        EXPECT_EQ(PlayerData::OnTutorial(), 1);
        EXPECT_TRUE(session->Prefs().Has(Constant::Pre_PlayerData)) << "the end saves the record";
        EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
        EXPECT_FALSE(CameraFollow2D::OnLock_);
    }

    /// Over the farm's fence, and after its monsters until the bag holds `count` ingredients; the
    /// sword swings by itself in the zone, and the drops of a kill fly to the chef.
    void Gather(int count) {
        FarmingBot farmer(Bot());
        ASSERT_TRUE(farmer.Enter(*farm));
        ASSERT_TRUE(farm->PlayerInside());
        ASSERT_TRUE(farmer.Farm(
            *farm, [&] { return chef->CollectedIngredients()[1] >= count; }, 90));
    }
    /// Back over the fence, out of the farm.
    void LeaveTheFarm() { ASSERT_TRUE(FarmingBot(Bot()).Leave(*farm)); }

    /// The carried ingredients into the machine from its pad, the products they make (with what
    /// the machine kept from the last time) out from the other pad, and onto the shelf.
    void BlendAndStock() {
        PlaythroughBot& bot = Bot();
        const int perProduct = machine->Config().IngredientsPerProduct();
        const int products = (machine->IngredientAmount() + chef->CollectedIngredients()[1]) / perProduct;
        ASSERT_GT(products, 0);
        engine::World& world = session->world.Get();
        auto* ingredientPad = PadOf<TriggerGiveIngredients>(world, *machine);
        auto* productPad = PadOf<TriggerTakeProducts>(world, *machine);
        ASSERT_NE(ingredientPad, nullptr);
        ASSERT_NE(productPad, nullptr);
        ASSERT_TRUE(bot.WalkTo(AreaOf(*ingredientPad), 0.2f, "the machine's ingredient pad"));
        stepAtMachine = tutorial->CurrentStep();
        ASSERT_TRUE(bot.WaitFor([&] { return chef->CollectedIngredients()[1] == 0; }, 10,
                                "the ingredients to go in"));
        ASSERT_TRUE(bot.WaitFor([&] { return machine->ProductionAmount() == products; }, 30, "the products"));
        ASSERT_TRUE(bot.WalkTo(AreaOf(*productPad), 0.2f, "the machine's product pad"));
        ASSERT_TRUE(bot.WaitFor([&] { return chef->CollectedProducts()[1] == products; }, 10,
                                "the products in hand"));
        ASSERT_TRUE(bot.WalkTo(AreaOf(*shelf), 0.3f, "the shelf"));
        ASSERT_TRUE(
            bot.WaitFor([&] { return chef->CollectedProducts()[1] == 0; }, 10, "the shelf to be stocked"));
        stocked += products;
    }

    /// Where the chef waits in front of the desk's service area (the guests' side is the other).
    Vec2 BesideTheDesk() const { return AreaOf(*desk) + Vec2(0, 1.5f); }

    /// Behind the desk while guests buy, queue and pay, until every product stocked is paid for
    /// or in the hands of a guest still waiting for more.
    void ServeAtTheDesk() {
        PlaythroughBot& bot = Bot();
        ASSERT_TRUE(bot.WalkTo(AreaOf(*desk), 0.2f, "the cash desk's service area"));
        ASSERT_TRUE(desk->ChefInside());
        const double income = Income();
        ASSERT_TRUE(bot.WaitFor(
            [&] {
                return shelf->GetServicableAmount() == 0 &&
                       ProductsPaid(income) + ProductsWaiting() == stocked;
            },
            60, "every product sold and paid for"));
    }

    /// Error lines other than the notes the combat manager writes at that level for each special
    /// drop ("Drop " and the kind).
    int UnexpectedErrors() const {
        return log.Count(engine::LogLevel::Error) - log.Count(engine::LogLevel::Error, "Drop ");
    }

    static double Income() { return DataManager::CurrentLeveConfig().Machine(1).CurrentIncome(); }

    engine::CapturingLogSink log;
    std::unique_ptr<Session> session;
    /// The run's invariants, checked once a game second all the way through.
    std::unique_ptr<InvariantChecker> checker;
    int brokenSeen = 0;
    std::vector<int> steps;
    ChefController* chef = nullptr;
    TutorialController* tutorial = nullptr;
    BlenderController* machine = nullptr;
    ShelfController* shelf = nullptr;
    BlenderUnlockZone* machinePad = nullptr;
    EnemyZoneUnlock* farmPad = nullptr;
    EnemyZone* farm = nullptr;
    PayOffController* desk = nullptr;
    PayOffUpgradeArea* deskUpgrade = nullptr;
    CollectMoneyController* pile = nullptr;
    double startMoney = 0;
    /// The tutorial step when the chef last reached the machine's ingredient pad.
    int stepAtMachine = -1;
    int stocked = 0;
    std::set<const engine::Entity*> bundlesOnPile;
    std::vector<double> pays;
    int framesOffScreen = 0;
    /// The steps whose text the player saw, in order.
    std::vector<int> textsRead;
    /// The record was found in the store before the tutorial ended.
    bool savedWhileRunning = false;
};

TEST_F(PlaythroughTest, ANewPlayerPlaysTheFirstLoopWithTheJoystickAndComesBackToItSaved) {
    ASSERT_NO_FATAL_FAILURE(EnterNewGame());
    ASSERT_NO_FATAL_FAILURE(UnlockTheFirstLine());
    const double afterUnlocks = PlayerData::Money();
    PlaythroughBot& bot = Bot();

    // Step 4 ends when the chef leaves the farm with enough ingredients; step 5 runs from the
    // machine to the shelf.
    ASSERT_NO_FATAL_FAILURE(Gather(kIngredients));
    EXPECT_GE(farm->CountKill(), kIngredients / 3) << "two or three ingredients a monster";
    EXPECT_EQ(tutorial->CurrentStep(), 4) << "the step ends when the chef leaves the farm";
    ASSERT_NO_FATAL_FAILURE(LeaveTheFarm());
    EXPECT_EQ(tutorial->CurrentStep(), 5);
    ASSERT_NO_FATAL_FAILURE(ReadAndGoOn(5));
    ASSERT_NO_FATAL_FAILURE(BlendAndStock());
    EXPECT_EQ(stepAtMachine, 5) << "leaving the farm with the ingredients ends step 4";

    // The desk stays blocked until the first guest queues there (step 5 ends); the first service
    // ends step 6.
    ASSERT_TRUE(bot.WalkTo(BesideTheDesk(), 0.2f, "the spot beside the desk"));
    ASSERT_NO_FATAL_FAILURE(ReadAndGoOn(6, 60));
    ASSERT_NO_FATAL_FAILURE(ServeAtTheDesk());
    EXPECT_EQ(tutorial->CurrentStep(), 7);

    // Step 7: the pile, every bundle into the player's money, exactly the guests' pay; then the
    // desk's upgrade pad.
    ASSERT_NO_FATAL_FAILURE(ReadAndGoOn(7));
    ASSERT_FALSE(pays.empty());
    const double income = Income();
    double paid = 0;
    for (double pay : pays) {
        const double products = pay / income;
        EXPECT_DOUBLE_EQ(products, std::round(products)) << pay;
        EXPECT_GE(products, 1);
        EXPECT_LE(products, 3);
        paid += pay;
    }
    EXPECT_DOUBLE_EQ(PlayerData::Money(), afterUnlocks) << "the pay waits on the pile";
    ASSERT_TRUE(bot.WalkTo(AreaOf(*pile), 0.3f, "the money pile"));
    ASSERT_TRUE(bot.WaitFor([&] { return pile->Amount() == 0; }, 10, "the pile to be collected"));
    const double endMoney = afterUnlocks + paid;
    // The last bundles are still flying to the chef when the pile is empty.
    EXPECT_TRUE(bot.WaitFor([&] { return PlayerData::Money() == endMoney; }, 3, "the last bundles"));
    EXPECT_DOUBLE_EQ(PlayerData::Money(), endMoney);
    ASSERT_TRUE(bot.WalkTo(AreaOf(*deskUpgrade), 0.2f, "the desk's upgrade pad"));
    ASSERT_NE(deskUpgrade->ObjTutorial_, nullptr);
    EXPECT_TRUE(deskUpgrade->ObjTutorial_->ActiveInHierarchy()) << "the pad points at the hire button";

    // Steps 8 and 9: the diamond gift and the last word; the tutorial ends and saves, once.
    ASSERT_NO_FATAL_FAILURE(CollectTheGiftAndEnd());
    std::vector<int> all;
    for (int i = 0; i < tutorial->StepCount(); ++i) all.push_back(i);
    EXPECT_EQ(steps, all);
    EXPECT_EQ(textsRead, all) << "every step's text was on screen";
    EXPECT_FALSE(savedWhileRunning);
    const std::string record = session->Prefs().GetString(Constant::Pre_PlayerData);
    PlayerData saved;
    ASSERT_TRUE(engine::Json::Read(record, saved).ok);
    EXPECT_DOUBLE_EQ(saved.Money_, endMoney);
    EXPECT_GE(saved.Diamond_, 10);
    EXPECT_EQ(saved.OnTutorial_, 1);
    EXPECT_EQ(UnexpectedErrors(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_LT(Bot().GameSeconds(), 240) << "the tutorial takes a few minutes";

    // The game again, from the saved record: no tutorial, the machine and the farm open, the
    // money as it was, and the chef free to walk once the camera's opening ends (on the arrow
    // keys this time).
    pile = nullptr;
    session.reset();
    NewRun();
    Start(record);
    PlaythroughBot& again = Bot();
    again.SetSteering(PlaythroughBot::Steering::Keys);
    ASSERT_TRUE(session->EnterLevel());
    ProductZoneController& level = *session->zone;
    ASSERT_TRUE(
        again.WaitFor([] { return !ProductZoneController::OnStartPhase_; }, 5, "the camera's opening"));
    EXPECT_EQ(PlayerData::OnTutorial(), 1);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), endMoney);
    EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
    BlenderController& reopened = *level.ProductString1_.CookArea_;
    EXPECT_TRUE(reopened.OnActive());
    EXPECT_TRUE(reopened.GetEntity().ActiveInHierarchy());
    EXPECT_FALSE(level.ZoneBlenderJelly_->GetEntity().ActiveInHierarchy()) << "a paid pad is gone";
    ASSERT_TRUE(again.Idle(0.1));
    EXPECT_FALSE(level.TutorialController_->ObjTxtBox_->ActiveInHierarchy()) << "no tutorial the second time";
    EXPECT_TRUE(level.ZoneEnemyJelly_->OnActive());
    EXPECT_FALSE(level.ZoneFarmJelly_->GetEntity().ActiveInHierarchy());
    ASSERT_TRUE(FarmingBot(again).Enter(*level.ZoneEnemyJelly_)) << "over the open farm's fence";
    EXPECT_TRUE(level.ZoneEnemyJelly_->PlayerInside());
    EXPECT_EQ(UnexpectedErrors(), 0);
}

/// A player who goes ahead of the guide: leaves the farm with too few ingredients for step 4,
/// blends and stocks them anyway and heads for the desk while its blocker is still up. The
/// tutorial still runs its course once the player does what it asks.
TEST_F(PlaythroughTest, APlayerWhoGoesAheadOfTheTutorialStillFinishesIt) {
    ASSERT_NO_FATAL_FAILURE(EnterNewGame());
    ASSERT_NO_FATAL_FAILURE(UnlockTheFirstLine());
    PlaythroughBot& bot = Bot();

    // Three short rounds: too few ingredients each time to end step 4, but some products each
    // time, so that at least one guest is served in full and heads for the desk.
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(Gather(kFewIngredients));
        ASSERT_LT(chef->CollectedIngredients()[1], EnemyZone::kTutorialIngredients);
        ASSERT_NO_FATAL_FAILURE(LeaveTheFarm());
        ASSERT_NO_FATAL_FAILURE(BlendAndStock());
        EXPECT_EQ(stepAtMachine, 4) << "too few ingredients to end step 4";
    }
    ASSERT_GE(stocked, 3);
    EXPECT_FALSE(bot.WalkTo(AreaOf(*desk), 0.2f, "the blocked service area", 6))
        << "the desk's service area is closed until the tutorial's guest queues there";
    EXPECT_FALSE(desk->ChefInside());
    ASSERT_TRUE(bot.WaitFor([&] { return desk->QueueCount() > 0; }, 60, "a guest queuing at the desk"));
    EXPECT_EQ(tutorial->CurrentStep(), 4);

    // Back on the guide's road: enough ingredients this time.
    ASSERT_NO_FATAL_FAILURE(Gather(kIngredients));
    ASSERT_NO_FATAL_FAILURE(LeaveTheFarm());
    ASSERT_NO_FATAL_FAILURE(BlendAndStock());
    EXPECT_EQ(stepAtMachine, 5);
    ASSERT_TRUE(bot.WalkTo(BesideTheDesk(), 0.2f, "the spot beside the desk"));
    ASSERT_TRUE(bot.WaitFor([&] { return tutorial->CurrentStep() == 6; }, 60, "a guest at the desk"));
    ASSERT_TRUE(bot.WalkTo(AreaOf(*desk), 0.2f, "the cash desk's service area"));
    ASSERT_TRUE(
        bot.WaitFor([&] { return tutorial->CurrentStep() == 7; }, 30, "the first service at the desk"));
    ASSERT_TRUE(bot.WalkTo(AreaOf(*deskUpgrade), 0.2f, "the desk's upgrade pad"));
    ASSERT_NO_FATAL_FAILURE(CollectTheGiftAndEnd());
    EXPECT_FALSE(savedWhileRunning);
}

}  // namespace
}  // namespace quill::test
