#pragma once

#include <cstddef>
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace quill {

/// The run's invariants, for `quill --check` and the soak tests:
/// - "money conserved" and "diamonds conserved": the record's balances agree with the money
///   ledger (start + credits - debits, to the cent; see `MoneyLedger`);
/// - "items accounted": for each kind of goods and each line, created - consumed equals what the
///   places hold (carriers, machines, ingredient areas, shelves, guests, the floor) plus what is
///   in flight (see `ItemCensus`);
/// - "pools within caps": no pool of the level has more objects out than a busy floor uses;
/// - "guests at most 51": the guests alive, by the level's count and by its pool's, agree and
///   stay within the spawner's limit;
/// - "entities bounded" and "components bounded": the world's counts stay below a cap that a
///   healthy late-game floor never reaches and a leak would.
///
/// The money checks run once the hub has its record, the others while a level is live. Checking
/// reads the world and allocates a little; it changes nothing.
class InvariantChecker {
  public:
    /// Exit status of a run stopped by a broken invariant.
    static constexpr int kExitStatus = 4;
    /// Most guests alive at once: the spawner stops past 50.
    static constexpr int kMaxGuests = 51;

    /// The caps of the counts a leak would grow. The defaults are several times what a busy floor
    /// uses: three lines with all their staff and 35 guests came to about 1,200 entities, 1,350
    /// components and 26 products out of their pool.
    struct Caps {
        std::size_t entities = 8000;
        std::size_t components = 12000;
        std::size_t products = 1000;      ///< Product objects out of their pool.
        std::size_t ingredients = 300;    ///< Ingredient objects (flights into machines).
        std::size_t drops = 600;          ///< Single drops on the floor or in flight.
        std::size_t piles = 200;          ///< Merged drops.
        std::size_t moneyBundles = 1000;  ///< Money bundles on piles or in flight.
        std::size_t incomeTexts = 100;
    };

    explicit InvariantChecker(engine::World& world);
    InvariantChecker(engine::World& world, Caps caps);

    /// Checks every invariant now: empty when all hold, else one line naming the first broken
    /// invariant, its values and the game time.
    std::string Check() const;
    /// `Check` once per second of game time: after a frame that has begun a new whole second
    /// since the last check (call it after every `World::Tick`); empty on the other frames.
    std::string CheckEachSecond();

  private:
    std::string CheckMoney() const;
    std::string CheckItems() const;
    std::string CheckPools() const;
    std::string CheckGuests() const;
    std::string CheckWorld() const;
    std::string Broken(const char* invariant, const std::string& detail) const;

    engine::World& world_;
    Caps caps_;
    /// The whole game second the last check ran in.
    long long checkedSecond_ = 0;
};

}  // namespace quill
