#pragma once

#include <array>

namespace quill {

/// The two kinds of goods the floor moves about.
enum class ItemKind { Ingredient, Product };

/// The floor's books of goods, per kind and per line id (1 jelly, 2 caramel, 3 ice cream): how
/// many came into being (ingredients dropped by monsters or grown by an ingredient area, products
/// begun by a machine's cycle), how many went for good (ingredients into a cycle, products away
/// with a guest leaving the floor), and how many are in flight between two places (an item whose
/// count has left one place and not yet reached the next).
///
/// Every other item lies in one place that counts it (a carrier's stock, a machine, a shelf, a
/// guest's hands, a drop on the floor), so created - consumed = in flight + the places' counts:
/// the run checker sums the places. The books start again with each level: the floor's goods are
/// not part of the saved record. Class-wide; a change costs one addition.
class ItemCensus {
  public:
    /// Line ids 1..3; anything else is booked under 0, where no place of the shipped floor
    /// counts it, so a bad id shows up as a difference.
    static constexpr int kLineSlots = 4;

    static void Created(ItemKind kind, int line, int count = 1) { Slot(Created_, kind, line) += count; }
    static void Consumed(ItemKind kind, int line, int count = 1) { Slot(Consumed_, kind, line) += count; }
    /// An item's count has left its place and flies to the next one; the books' generation, for
    /// the landing.
    static unsigned Launched(ItemKind kind, int line) {
        Slot(InFlight_, kind, line) += 1;
        return Generation_;
    }
    /// The flight launched in `generation` has ended: arrived (the next place counts it now) or
    /// cut short (it is lost). A flight of a level gone before it ended is not in these books.
    static void Landed(ItemKind kind, int line, unsigned generation) {
        if (generation == Generation_) Slot(InFlight_, kind, line) -= 1;
    }

    static int CreatedCount(ItemKind kind, int line) { return Slot(Created_, kind, line); }
    static int ConsumedCount(ItemKind kind, int line) { return Slot(Consumed_, kind, line); }
    static int InFlightCount(ItemKind kind, int line) { return Slot(InFlight_, kind, line); }

    /// A new level: nothing created, consumed or in flight.
    static void Restart();
    static void ResetClassState() { Restart(); }

    /// "ingredients", "products".
    static const char* KindName(ItemKind kind);
    /// The slot of `line`: itself for 1..3, else 0.
    static int LineSlot(int line) { return line >= 1 && line < kLineSlots ? line : 0; }

  private:
    using Books = std::array<std::array<int, kLineSlots>, 2>;
    static int& Slot(Books& books, ItemKind kind, int line) {
        return books[static_cast<int>(kind)][LineSlot(line)];
    }

    static inline Books Created_{};
    static inline Books Consumed_{};
    static inline Books InFlight_{};
    static inline unsigned Generation_ = 0;
};

}  // namespace quill
