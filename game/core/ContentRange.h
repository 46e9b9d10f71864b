#pragma once

#include "engine/storage/Json.h"

namespace quill {

/// The ranges the numbers of content files are checked against when they are read, shared by
/// the loaders so that every file has one world and one economy. They are far wider than any
/// level needs, and narrow enough that nothing the game derives from them overflows: a sorting
/// order of 100 per world unit of height, a stack's slots, money summed over a long run.
struct ContentRange {
    /// World units from the world's centre that any position, absolute or relative, may lie.
    static constexpr double kWorldLimit = 1000;
    /// Items one stack or shelf may hold; also bounds what is counted into one (the chef's bag,
    /// the ingredients of one product).
    static constexpr double kMaxStack = 1000;

    /// A point or an offset, x or y.
    static constexpr engine::JsonRange kPosition = engine::JsonRange::Between(-kWorldLimit, kWorldLimit);
    /// A width or a height.
    static constexpr engine::JsonRange kExtent = engine::JsonRange::Above(0, 2 * kWorldLimit);
    /// A width or a height that may be 0 (a patch that is a single point).
    static constexpr engine::JsonRange kExtentOrZero = engine::JsonRange::Between(0, 2 * kWorldLimit);
    /// A scale factor.
    static constexpr engine::JsonRange kScale = engine::JsonRange::Above(0, 100);

    /// Seconds of a move or a wait that may be instant; a minute at most, so that nothing waits
    /// on the player for ever.
    static constexpr engine::JsonRange kShortSeconds = engine::JsonRange::Between(0, 60);
    /// Seconds of a short step something is divided by (a flight, a service step).
    static constexpr engine::JsonRange kShortDuration = engine::JsonRange::Above(0, 60);
    /// Seconds of a duration something is divided by or paced by (a machine's cycle, a guest's
    /// service, the spawn period); an hour at most.
    static constexpr engine::JsonRange kSeconds = engine::JsonRange::Above(0, 3600);

    /// A level or row number.
    static constexpr engine::JsonRange kLevel = engine::JsonRange::Between(0, 10000);
    /// Money: -1 marks a row that cannot be bought. Whole money stays exact in a double up to 2^53.
    static constexpr engine::JsonRange kMoneyPrice = engine::JsonRange::Between(-1, 1e15);
    /// Money a guest pays per product.
    static constexpr engine::JsonRange kIncome = engine::JsonRange::Between(0, 1e12);
    /// Diamonds: -1 marks a row that cannot be bought. A price is read as a 32-bit integer.
    static constexpr engine::JsonRange kDiamondPrice = engine::JsonRange::Between(-1, 1e9);
    /// An amount of a resource.
    static constexpr engine::JsonRange kAmount = engine::JsonRange::Between(0, 1e9);
    /// A count of items, at least one.
    static constexpr engine::JsonRange kItems = engine::JsonRange::Between(1, kMaxStack);
    /// A sorting order written in content (the first of a stack's); the stack's items follow it.
    static constexpr engine::JsonRange kSortingOrder = engine::JsonRange::Between(-1e6, 1e6);
};

}  // namespace quill
