/*
 * Recounts goods, guests and objects in the running game and compares them, along with the
 * balances, with the books kept elsewhere and with fixed caps. CheckEachSecond gates Check by game
 * time; Check runs the private checks in a set order and stops at the first that returns text. An
 * empty text means that the invariant holds or that there is nothing to judge yet, such as before
 * a level is live. For goods, CountPlaces fills a tally, CheckItems sets it against the census,
 * and DescribeItems spells out the figures when they differ.
 */
#include "game/diagnostics/InvariantChecker.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "game/combat/DropObject.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/AutoIngredientArea.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/guests/AutoChefController.h"
#include "game/guests/GuestController.h"
#include "game/guests/WaiterController.h"

namespace quill {

namespace {

constexpr std::array<ItemKind, 2> kKinds{ItemKind::Ingredient, ItemKind::Product};

/// Where the goods of the floor lie, in the order a message names them.
enum Place { Carriers, Machines, Areas, Shelves, Guests, Floor, kPlaceCount };
// Indexed by Place, so the names must stay in the enum's order.
constexpr std::array<const char*, kPlaceCount> kPlaceNames{"carriers", "machines", "ingredient areas",
                                                           "shelves",  "guests",   "floor"};

/// The places' counts per kind, line slot and place.
class Tally {
  public:
    // LineSlot is the census's own mapping from line to slot, so tally and census can be compared
    // slot by slot.
    void Add(ItemKind kind, int line, Place place, int count) {
        counts_[static_cast<int>(kind)][ItemCensus::LineSlot(line)][place] += count;
    }
    template <class StockMap>
    void AddStock(ItemKind kind, const StockMap& stock, Place place) {
        for (const auto& [line, count] : stock) Add(kind, line, place, count);
    }
    int At(ItemKind kind, int slot, Place place) const {
        return counts_[static_cast<int>(kind)][slot][place];
    }
    int Sum(ItemKind kind, int slot) const {
        int sum = 0;
        // Runs to kPlaceCount, so a place added before it in the enum joins the sum without a
        // change here.
        for (int place = 0; place < kPlaceCount; ++place) sum += At(kind, slot, static_cast<Place>(place));
        return sum;
    }

  private:
    // The braces start every count at zero. The outer index is the kind's numeric value, so the
    // two kinds must be numbered 0 and 1.
    std::array<std::array<std::array<int, kPlaceCount>, ItemCensus::kLineSlots>, 2> counts_{};
};

/// The line of an ingredient drop ("Ing_2" -> 2); 0 for money, diamonds and anything else.
int IngredientLine(std::string_view dropId) {
    constexpr std::string_view kPrefix = "Ing_";
    // substr stops at the end of the text, so an id shorter than the prefix just compares unequal.
    if (dropId.substr(0, kPrefix.size()) != kPrefix) return 0;
    // atoi yields 0 for a suffix that does not start with a number, which CountPlaces treats as no
    // ingredient.
    return std::atoi(std::string(dropId.substr(kPrefix.size())).c_str());
}

/// Carriers, machines, areas and shelves keep what they hold while switched off, so inactive
/// ones count too; guests and drops go back to their pools inactive, with stale counts, so only
/// those out on the floor count.
Tally CountPlaces(const engine::World& world) {
    Tally tally;
    for (ChefController* chef : world.FindAllIncludingInactive<ChefController>()) {
        tally.AddStock(ItemKind::Ingredient, chef->CollectedIngredients(), Carriers);
        tally.AddStock(ItemKind::Product, chef->CollectedProducts(), Carriers);
    }
    for (AutoChefController* chef : world.FindAllIncludingInactive<AutoChefController>())
        tally.AddStock(ItemKind::Ingredient, chef->CollectedIngredients(), Carriers);
    for (WaiterController* waiter : world.FindAllIncludingInactive<WaiterController>()) {
        const int line = waiter->MainBlender_ ? waiter->MainBlender_->ProductionID() : 0;
        tally.Add(ItemKind::Product, line, Carriers, waiter->HeldProducts());
    }
    for (BlenderController* machine : world.FindAllIncludingInactive<BlenderController>()) {
        const int line = machine->ProductionID();
        tally.Add(ItemKind::Ingredient, line, Machines, machine->IngredientAmount());
        // A cycle under way holds the product it makes.
        tally.Add(ItemKind::Product, line, Machines,
                  machine->ProductionAmount() + (machine->OnProduction() ? 1 : 0));
    }
    for (AutoIngredientArea* area : world.FindAllIncludingInactive<AutoIngredientArea>())
        tally.Add(ItemKind::Ingredient, area->ProductionID(), Areas, area->IngredientsAmount());
    for (ShelfController* shelf : world.FindAllIncludingInactive<ShelfController>())
        tally.Add(ItemKind::Product, shelf->ProductionID(), Shelves, shelf->HeldProducts());
    for (GuestController* guest : world.FindAll<GuestController>())
        tally.Add(ItemKind::Product, guest->ProductID(), Guests, guest->HeldProducts());
    for (DropObject* drop : world.FindAll<DropObject>()) {
        // A drop handed over (or spent into a pile) counts where it went.
        if (drop->Picked()) continue;
        if (const int line = IngredientLine(drop->DropId()); line != 0)
            tally.Add(ItemKind::Ingredient, line, Floor, drop->Amount());
    }
    return tally;
}

// With 10 created, 4 consumed, 5 held and none in flight, the text reads "created 10 - consumed 4
// = 6, but the places hold 5", then the count of each place and "0 are in flight".
std::string DescribeItems(const Tally& tally, ItemKind kind, int slot) {
    const int created = ItemCensus::CreatedCount(kind, slot);
    const int consumed = ItemCensus::ConsumedCount(kind, slot);
    const int flying = ItemCensus::InFlightCount(kind, slot);
    std::string places;
    for (int place = 0; place < kPlaceCount; ++place) {
        if (!places.empty()) places += ", ";
        places +=
            engine::Format("{0} {1}", kPlaceNames[place], tally.At(kind, slot, static_cast<Place>(place)));
    }
    const std::string line = slot == 0 ? std::string("of no line") : "of line " + std::to_string(slot);
    return engine::Format(
        "{0} {1}: created {2} - consumed {3} = {4}, but the places hold {5} ({6}) and {7} {8} in flight",
        ItemCensus::KindName(kind), line, created, consumed, created - consumed, tally.Sum(kind, slot),
        places, flying, flying == 1 ? "is" : "are");
}

}  // namespace

InvariantChecker::InvariantChecker(engine::World& world) : InvariantChecker(world, Caps{}) {}

InvariantChecker::InvariantChecker(engine::World& world, Caps caps) : world_(world), caps_(caps) {}

std::string InvariantChecker::CheckEachSecond() {
    // Frames at 1.98, 2.01 and 2.03 s fall in seconds 1, 2 and 2, so the frame at 2.01 s checks
    // and the one at 2.03 s does not.
    const auto second = static_cast<long long>(std::floor(world_.GetTime().GameTime()));
    // The stored second starts at 0, so nothing is checked before 1 s. A frame that jumps over
    // several seconds gets one check, not one for each.
    if (second <= checkedSecond_) return {};
    checkedSecond_ = second;
    return Check();
}

std::string InvariantChecker::Check() const {
    // The order decides which invariant is named when several are broken at once: money comes
    // first, the world's totals last.
    for (auto check :
         {&InvariantChecker::CheckMoney, &InvariantChecker::CheckItems, &InvariantChecker::CheckPools,
          &InvariantChecker::CheckGuests, &InvariantChecker::CheckWorld}) {
        std::string broken = (this->*check)();
        if (!broken.empty()) return broken;
    }
    return {};
}

std::string InvariantChecker::Broken(const char* invariant, const std::string& detail) const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", world_.GetTime().GameTime());
    return engine::Format("invariant \"{0}\" broken at {1} s of game time: {2}", invariant, time, detail);
}

std::string InvariantChecker::CheckMoney() const {
    // The hub is tested first because the record is reached through its data manager.
    if (!GM::Ins() || !GM::DataManager().HasRecord()) return {};
    const MoneyLedger& book = PlayerData::Ledger();
    // The ledger answers with a description of the difference, or with empty text when the balance
    // agrees. Diamonds are looked at once money agrees.
    if (std::string off = book.Check(LedgerCurrency::Money, PlayerData::Money()); !off.empty())
        return Broken("money conserved", off);
    if (std::string off = book.Check(LedgerCurrency::Diamond, PlayerData::Diamond()); !off.empty())
        return Broken("diamonds conserved", off);
    return {};
}

std::string InvariantChecker::CheckItems() const {
    if (!ProductZoneController::Ins()) return {};
    // The world is walked once, and the one tally serves both kinds and every slot.
    const Tally tally = CountPlaces(world_);
    for (ItemKind kind : kKinds) {
        for (int slot = 0; slot < ItemCensus::kLineSlots; ++slot) {
            const int expected = ItemCensus::CreatedCount(kind, slot) - ItemCensus::ConsumedCount(kind, slot);
            // Goods in flight lie in no place, so they are added to the sum. With 10 created and 4
            // consumed, 5 held and 1 in flight make the expected 6. The test is for equality, so
            // surplus goods break it as well as lost ones.
            if (tally.Sum(kind, slot) + ItemCensus::InFlightCount(kind, slot) != expected)
                return Broken("items accounted", DescribeItems(tally, kind, slot));
        }
    }
    return {};
}

std::string InvariantChecker::CheckPools() const {
    ProductZoneController* level = ProductZoneController::Ins();
    if (!level) return {};
    struct Row {
        const char* name;
        ProductZoneController::Pool& pool;
        std::size_t cap;
    };
    // The caps come from the caller's settings except for guests, whose limit is the fixed
    // kMaxGuests. The rows refer to the level's pools and do not outlive this call.
    const Row rows[] = {
        {"products", level->PoolProduct(), caps_.products},
        {"ingredients", level->PoolIngredient(), caps_.ingredients},
        {"drops", level->PoolDropItem(), caps_.drops},
        {"piles", level->PoolDropItemMerge(), caps_.piles},
        {"money bundles", level->PoolMoneyObj(), caps_.moneyBundles},
        {"income texts", level->PoolTxtIncome(), caps_.incomeTexts},
        {"guests", level->PoolGuest(), static_cast<std::size_t>(kMaxGuests)},
    };
    for (const Row& row : rows) {
        // A count equal to its cap passes: with the default of 300 ingredients, 300 out are within
        // bounds and 301 are not.
        if (row.pool.CountActive() > row.cap)
            return Broken("pools within caps",
                          engine::Format("{0} out of their pool {1}, past the cap of {2}", row.name,
                                         row.pool.CountActive(), row.cap));
    }
    return {};
}

std::string InvariantChecker::CheckGuests() const {
    ProductZoneController* level = ProductZoneController::Ins();
    if (!level) return {};
    const int alive = ProductZoneController::CurrentGuestAmount_;
    const auto pooled = static_cast<int>(level->PoolGuest().CountActive());
    // The two counts are kept separately, so a mismatch shows long before the limit: 12 alive by
    // the level's count and 11 out of the pool is already broken. In a full Check, more than 51
    // out of the pool is reported earlier, by CheckPools.
    if (alive <= kMaxGuests && alive == pooled) return {};
    return Broken(
        "guests at most 51",
        engine::Format("{0} guests alive by the level's count and {1} out of the guest pool (at most {2})",
                       alive, pooled, kMaxGuests));
}

std::string InvariantChecker::CheckWorld() const {
    // As with the pools, reaching the cap is allowed and passing it is not. Entities are tested
    // first, so they are named when both totals are too high.
    if (world_.EntityCount() > caps_.entities)
        return Broken("entities bounded", engine::Format("{0} entities, past the cap of {1}",
                                                         world_.EntityCount(), caps_.entities));
    if (world_.ComponentCount() > caps_.components)
        return Broken("components bounded", engine::Format("{0} components, past the cap of {1}",
                                                           world_.ComponentCount(), caps_.components));
    return {};
}

}  // namespace quill
