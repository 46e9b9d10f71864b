/*
 * Decides what the bot buys next and carries the purchase out on the floor and in the panels. Next
 * compares what money and diamonds can pay for now and returns the candidate with the lowest
 * weight; Buy sends it to the errand for its kind. An errand walks to a pad, then waits for the
 * game state to show the result, tapping panel buttons where there are any. Stars and the bonus
 * are separate errands with their own checks for whether there is something to collect.
 */
#include "game/autoplay/ShopErrands.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"
#include "game/autoplay/BotMoves.h"
#include "game/autoplay/FloorErrands.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/LevelConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PayOffConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/guests/StaffHirePad.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/DeskPanelController.h"
#include "game/progression/PopupBonusController.h"
#include "game/progression/TaskItem.h"
#include "game/progression/TaskPanelController.h"

namespace quill {

namespace {
/// World units from a pad to the spot the chef steps off to, downward (toward the desk side).
constexpr float kStepOff = 1.5f;

// Handed out by reference on purpose: AtMachinePanel compares its address with the config the
// panel shows, and rereads prices through it after each tap.
const FunctionalAreaConfig& MachineConfig(int id) {
    return DataManager::CurrentLeveConfig().Machine(id);
}
const PayOffConfig& DeskConfig() {
    return DataManager::CurrentLeveConfig().PayOffConfig();
}

// A price of zero or less counts as nothing to buy. Having exactly the price is enough: 50 buys at
// 50.
bool Affordable(double price, double have) {
    return price > 0 && have >= price;
}

bool Shown(const engine::Component* c) {
    return c && c->GetEntity().ActiveInHierarchy();
}
}  // namespace

ShopErrands::ShopErrands(BotMoves& moves, const LevelView& view) : moves_(moves), view_(view) {}

// Diamonds are held back until one cashier is employed. The second test keeps them from being
// locked up for good where no cashier can be bought.
bool ShopErrands::DiamondsFree() {
    return DeskConfig().CurrentStaffCount() > 0 || DeskConfig().IsMaxUpgradeStaff();
}

// Only looks and spends nothing. Money and diamond prices are compared as bare numbers, so 20
// diamonds goes ahead of 300 money. With nothing affordable the returned purchase stays empty.
ShopErrands::Purchase ShopErrands::Next() const {
    const double money = PlayerData::Money();
    const double diamonds = PlayerData::Diamond();
    Purchase best;
    auto consider = [&best](Purchase::Kind kind, const LevelView::Line* line, StaffHirePad* pad,
                            double weight, const char* what) {
        // On equal weights the earlier candidate stays, so the order of the checks below settles
        // ties: after 100, another 100 is ignored and 80 takes over.
        if (best && best.weight <= weight) return;
        best.kind = kind;
        best.line = line;
        best.pad = pad;
        best.weight = weight;
        best.what = what;
    };
    // Diamonds go to the first cashier before anything else.
    if (!DiamondsFree()) {
        // Weight 0 puts this ahead of the plain prices, which Affordable requires to be above
        // zero.
        if (Affordable(DeskConfig().UpStaffCountPrice(), diamonds))
            consider(Purchase::Kind::DeskPanel, nullptr, nullptr, 0, "the first cashier");
    } else if (!DeskConfig().IsMaxUpgradeStaff() && Affordable(DeskConfig().UpStaffCountPrice(), diamonds)) {
        // Once one cashier is there, further ones compete at their ordinary price.
        consider(Purchase::Kind::DeskPanel, nullptr, nullptr, DeskConfig().UpStaffCountPrice(), "a cashier");
    }
    // A closed line can offer just its machine; farm and upgrades are considered once it is open.
    // Unlock prices are scaled by kUnlockWeight before comparison: a factor of 0.5, for instance,
    // would let a 200 unlock rank like a 100 upgrade.
    for (const LevelView::Line& line : view_.Lines) {
        const bool open = FloorErrands::Open(line);
        if (!open && line.Unlock && Shown(line.Unlock) && line.Unlock->IsAvailable() &&
            Affordable(line.Unlock->CurrentUnlockPrice(), money))
            consider(Purchase::Kind::MachinePad, &line, nullptr,
                     line.Unlock->CurrentUnlockPrice() * kUnlockWeight, "a line's machine");
        if (!open) continue;
        // The star level is checked here as well as the price, so the chef is not sent to a pad
        // the level does not yet entitle it to.
        if (line.FarmPad && line.Farm && !line.Farm->OnActive() && Shown(line.FarmPad) &&
            PlayerData::LevelStar() >= EnemyZoneUnlock::RequiredStarLevel(line.Id) &&
            Affordable(line.FarmPad->CurrentUnlockPrice(), money))
            consider(Purchase::Kind::FarmPad, &line, nullptr,
                     line.FarmPad->CurrentUnlockPrice() * kUnlockWeight, "a line's farm");
        const FunctionalAreaConfig& config = MachineConfig(line.Id);
        // Income and cycle time both lead to the same panel. The purchase records where to go, not
        // which button to press; AtMachinePanel chooses again on the spot.
        if (line.UpgradePad && !config.IsMaxIncome() && Affordable(config.CurrentIncomePrice(), money))
            consider(Purchase::Kind::MachinePanel, &line, nullptr, config.CurrentIncomePrice(),
                     "a machine's income");
        if (line.UpgradePad && DiamondsFree() && !config.IsMaxDuration() &&
            Affordable(config.CurrentDurationPrice(), diamonds))
            consider(Purchase::Kind::MachinePanel, &line, nullptr, config.CurrentDurationPrice(),
                     "a machine's cycle time");
    }
    if (view_.DeskUpgrade && !DeskConfig().IsMaxUpgradeDuration() &&
        Affordable(DeskConfig().UpProcessDurationPrice(), money))
        consider(Purchase::Kind::DeskPanel, nullptr, nullptr, DeskConfig().UpProcessDurationPrice(),
                 "the desk's serving time");
    // Pads priced in money are open to the bot at once, while those priced in diamonds wait for
    // the first cashier like the cycle time does.
    for (StaffHirePad* pad : view_.HirePads) {
        if (!pad->IsOffered()) continue;
        const bool inMoney = pad->Currency_ == GameEnum::ResourceType::Money;
        if (!inMoney && !DiamondsFree()) continue;
        if (Affordable(pad->Price_, inMoney ? money : diamonds))
            consider(Purchase::Kind::Hire, nullptr, pad, pad->Price_,
                     inMoney ? "a waiter" : "the automatic chef");
    }
    return best;
}

// The purchase is taken by value, so the coroutine keeps its own copy while it is suspended. The
// line and pad inside it are still pointers into the level and must outlive the errand. An empty
// purchase ends in false.
BotTask ShopErrands::Buy(Purchase purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::MachinePad:
            co_return co_await PayPad(purchase.line, true);
        case Purchase::Kind::FarmPad:
            co_return co_await PayPad(purchase.line, false);
        case Purchase::Kind::MachinePanel:
            co_return co_await AtMachinePanel(purchase.line);
        case Purchase::Kind::DeskPanel:
            co_return co_await AtDeskPanel();
        case Purchase::Kind::Hire:
            co_return co_await Hire(purchase.pad);
        case Purchase::Kind::None:
            break;
    }
    co_return false;
}

// There is no button here: the chef walks onto the pad and waits. Success is read from what the
// payment changes, the machine being open or the farm active, so a wait that runs out reports
// failure. The chosen pad must exist, which Next has checked.
BotTask ShopErrands::PayPad(const LevelView::Line* line, bool machine) {
    const UnlockPad* pad = machine ? static_cast<const UnlockPad*>(line->Unlock) : line->FarmPad;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*pad), 0.3f,
                                machine ? "a machine's unlock pad" : "a farm's pad"))
        co_return false;
    auto paid = [line, machine] { return machine ? FloorErrands::Open(*line) : line->Farm->OnActive(); };
    co_return co_await moves_.WaitFor(paid, 6, "the pad to be paid");
}

BotTask ShopErrands::AtMachinePanel(const LevelView::Line* line) {
    BlenderPanelController* panel = view_.MachinePanel;
    const FunctionalAreaConfig& config = MachineConfig(line->Id);
    const engine::Vec2 pad = LevelView::At(*line->UpgradePad);
    if (!panel || !co_await moves_.WalkTo(pad, 0.3f, "a machine's upgrade pad")) co_return false;
    // The panel being visible is not enough, since it may be showing another machine. The config
    // addresses must match before a button is tapped.
    if (!co_await moves_.WaitFor(
            [panel, &config] { return panel->IsShown() && panel->MachineConfig_ == &config; }, 3,
            "the machine panel"))
        co_return false;
    (void)co_await moves_.Idle(0.5);  // the panel's show animation
    int taps = 0;
    // Prices and balances are read afresh each round because a purchase changes them. The count
    // goes up only after a tap succeeds, and the limit ends the visit even if more could be
    // bought.
    for (; taps < kMostTapsPerVisit; ++taps) {
        const engine::UiRect* button = nullptr;
        // Income goes first; cycle time gets its turn in a round only when income is maxed or too
        // dear.
        if (!config.IsMaxIncome() && Affordable(config.CurrentIncomePrice(), PlayerData::Money())) {
            button = panel->BtnUpPrice_;
        } else if (DiamondsFree() && !config.IsMaxDuration() &&
                   Affordable(config.CurrentDurationPrice(), PlayerData::Diamond())) {
            button = panel->BtnUpProductionTime_;
        }
        if (!button || !co_await moves_.TapOn(button)) break;
        (void)co_await moves_.Idle(0.3);
    }
    // Runs even if nothing was tapped, so the panel does not stay open over the next errand. From
    // a pad at (4, 2) the chef goes to (4, 0.5).
    const bool closed = co_await StepOff(pad + engine::Vec2(0, -kStepOff), &panel->GetEntity());
    co_return closed&& taps > 0;
}

// Same course as AtMachinePanel, but there is one desk, so the panel being shown is proof enough.
// The chef leaves upward, to y plus 1.5, rather than downward.
BotTask ShopErrands::AtDeskPanel() {
    DeskPanelController* panel = view_.DeskPanel;
    if (!panel || !view_.DeskUpgrade) co_return false;
    const engine::Vec2 pad = LevelView::AreaOf(*view_.DeskUpgrade);
    if (!co_await moves_.WalkTo(pad, 0.3f, "the desk's upgrade pad")) co_return false;
    if (!co_await moves_.WaitFor([panel] { return panel->IsShown(); }, 3, "the desk panel")) co_return false;
    (void)co_await moves_.Idle(0.5);
    const PayOffConfig& config = DeskConfig();
    int taps = 0;
    for (; taps < kMostTapsPerVisit; ++taps) {
        const engine::UiRect* button = nullptr;
        // Needs no DiamondsFree test, because the cashier is what the diamonds are being kept for.
        if (!config.IsMaxUpgradeStaff() && Affordable(config.UpStaffCountPrice(), PlayerData::Diamond())) {
            button = panel->BtnUpCashierAmount_;
        } else if (!config.IsMaxUpgradeDuration() &&
                   Affordable(config.UpProcessDurationPrice(), PlayerData::Money())) {
            button = panel->BtnUpPaymentTime_;
        }
        if (!button || !co_await moves_.TapOn(button)) break;
        (void)co_await moves_.Idle(0.3);
    }
    const bool closed = co_await StepOff(pad + engine::Vec2(0, kStepOff), &panel->GetEntity());
    co_return closed&& taps > 0;
}

BotTask ShopErrands::Hire(StaffHirePad* pad) {
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*pad), 0.25f, "a hire pad")) co_return false;
    co_return co_await moves_.WaitFor([pad] { return pad->Hired(); }, 3, "the pad to hire");
}

// Walking away is what closes a panel; no close button is tapped. The wait watches the panel's own
// active flag, so the caller continues only once the panel itself is switched off.
BotTask ShopErrands::StepOff(engine::Vec2 to, const engine::Entity* panel) {
    if (!co_await moves_.WalkTo(to, 0.4f, "off the pad")) co_return false;
    co_return co_await moves_.WaitFor([panel] { return !panel->ActiveSelf(); }, 3, "the panel to close");
}

// --- Stars and bonus ------------------------------------------------------------------------

bool ShopErrands::StarToClaim() {
    // Each pair sets finished tasks against stars already taken, for the desk and the three
    // machines. One pair with a lead is enough: 3 finished and 2 taken means a star is waiting.
    const LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    return r.PayOffTaskCount_ > r.PayOffTaskStar_ || r.Blender1TaskCount_ > r.Blender1TaskStar_ ||
           r.Blender2TaskCount_ > r.Blender2TaskStar_ || r.Blender3TaskCount_ > r.Blender3TaskStar_;
}

// Opens the task panel unless it is already up, taps the complete buttons row by row, then closes
// it. True needs both a closed panel and at least one star claimed.
BotTask ShopErrands::ClaimStars() {
    TaskPanelController* panel = view_.TaskPanel;
    if (!panel) co_return false;
    if (!panel->IsShown()) {
        // The task bar may be hidden, and the star bar opens the same panel.
        const engine::UiRect* opener =
            view_.TaskBar && view_.TaskBar->ActiveInHierarchy() ? view_.TaskBar : view_.StarBar;
        if (!co_await moves_.TapOn(opener)) co_return false;
        if (!co_await moves_.WaitFor([panel] { return panel->IsShown(); }, 2, "the task panel"))
            co_return false;
        (void)co_await moves_.Idle(0.5);  // the panel's show animation
    }
    int claimed = 0;
    for (const TaskItem& row : panel->ListItem_) {
        // A row can hold several stars, so its button is looked at again after each tap and the
        // row is done when it disappears. kStars bounds the tries, and a failed tap gives up this
        // row but not the ones after it.
        for (int tries = 0;
             tries < TaskItem::kStars && row.BtnComplete_ && row.BtnComplete_->ActiveInHierarchy(); ++tries) {
            if (!co_await moves_.TapOn(row.BtnComplete_)) break;
            ++claimed;
            (void)co_await moves_.Idle(0.8);  // the star's flight to the HUD
        }
    }
    (void)co_await moves_.TapOn(view_.TaskClose);
    const bool closed = co_await moves_.WaitFor([panel] { return !panel->GetEntity().ActiveSelf(); }, 3,
                                                "the task panel to close");
    co_return closed&& claimed > 0;
}

bool ShopErrands::BonusOffered() const {
    return view_.Bonus && view_.Bonus->BtnBonus() && view_.Bonus->BtnBonus()->ActiveInHierarchy();
}

// An active entity is not enough: while OnHide holds, the popup counts as closed even though its
// entity is still on.
bool ShopErrands::BonusOpen() const {
    return view_.Bonus && view_.Bonus->GetEntity().ActiveSelf() && !view_.Bonus->OnHide();
}

// Opens the popup if needed, taps the watch button and takes a rise in money as the sign that the
// bonus was paid.
BotTask ShopErrands::TakeBonus() {
    PopupBonusController* popup = view_.Bonus;
    if (!popup) co_return false;
    if (!BonusOpen()) {
        if (!co_await moves_.TapOn(popup->BtnBonus())) co_return false;
        if (!co_await moves_.WaitFor([this] { return BonusOpen(); }, 2, "the bonus popup")) co_return false;
    }
    (void)co_await moves_.Idle(0.5);
    // Read before the tap: taken afterwards, it could already include the bonus and the wait would
    // see no rise. From 120, the balance must go above 120.
    const double before = PlayerData::Money();
    if (!co_await moves_.TapOn(view_.BonusWatch)) co_return false;
    co_return co_await moves_.WaitFor([before] { return PlayerData::Money() > before; }, 3,
                                      "the bonus money");
}

}  // namespace quill
