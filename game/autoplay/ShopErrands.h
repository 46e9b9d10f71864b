#pragma once

#include <string>

#include "game/autoplay/BotTask.h"
#include "game/autoplay/LevelView.h"

namespace engine {
class Entity;
}

namespace quill {

class BotMoves;
class StaffHirePad;

/// How the bot spends: the unlock pads of the lines and their farms, the machine and cash-desk
/// panels' upgrades, the hire pads, the stars of the task panel and the bonus-money popup. Each
/// purchase is walked to and paid the way a person pays: standing on the pad, or tapping the
/// panel's buttons once the pad has opened it.
///
/// What to buy next is one plain choice: of everything the player can pay for now, the cheapest,
/// a new line's or farm's pad counting at half its price (it opens more income), and diamonds
/// kept for the first cashier until it is hired (without one the chef is tied to the desk).
class ShopErrands {
  public:
    /// A new line's or farm's pad counts at this share of its price when purchases are compared.
    static constexpr double kUnlockWeight = 0.5;
    /// Most buttons tapped in one visit to a panel.
    static constexpr int kMostTapsPerVisit = 12;

    struct Purchase {
        enum class Kind { None, MachinePad, FarmPad, MachinePanel, DeskPanel, Hire };
        Kind kind = Kind::None;
        const LevelView::Line* line = nullptr;
        StaffHirePad* pad = nullptr;
        /// What it costs, as compared (weighted) with the others.
        double weight = 0;
        std::string what;
        explicit operator bool() const { return kind != Kind::None; }
    };

    ShopErrands(BotMoves& moves, const LevelView& view);

    /// The purchase to go for now, or none.
    Purchase Next() const;
    /// Walks to the purchase and pays.
    BotTask Buy(Purchase purchase);

    /// A star of a task has been earned and not claimed.
    static bool StarToClaim();
    /// Opens the task panel from the HUD, claims every star it offers and closes it.
    BotTask ClaimStars();

    /// The bonus badge is on screen; the bonus popup is open.
    bool BonusOffered() const;
    bool BonusOpen() const;
    /// Taps the badge (unless the popup is open already) and takes the money for the advert.
    BotTask TakeBonus();

  private:
    BotTask PayPad(const LevelView::Line* line, bool machine);
    BotTask AtMachinePanel(const LevelView::Line* line);
    BotTask AtDeskPanel();
    BotTask Hire(StaffHirePad* pad);
    /// Walks off a pad to `to` and waits for `panel`'s entity to go.
    BotTask StepOff(engine::Vec2 to, const engine::Entity* panel);
    /// Diamonds may go to something other than the first cashier.
    static bool DiamondsFree();

    BotMoves& moves_;
    const LevelView& view_;
};

}  // namespace quill
