#pragma once

#include <functional>

#include "engine/core/Vec2.h"
#include "game/autoplay/BotTask.h"
#include "game/autoplay/LevelView.h"

namespace engine {
class Random;
}

namespace quill {

class BlenderController;
class BotMoves;
class DropObject;
class Enemy;
class EnemyZone;

/// The bot's work on the factory floor, each errand a `BotTask` in the moves of `BotMoves`: farm
/// a monster zone (in over the fence in the middle of its bottom side, after the monsters the
/// sword swings at by itself, over to the ingredients that land out of reach, and out the way it
/// came), hand the ingredients in at the machine, take the products out, stock the shelf, serve
/// at the cash desk and pick up the money pile. The questions the bot's rules ask about the floor
/// (what the chef carries, what a line needs) are here too.
class FloorErrands {
  public:
    /// World units between the fence and the ground the chef fights on.
    static constexpr float kFenceMargin = 0.9f;
    /// World units from the fence to the spots where the chef lines up to jump it, outside and in.
    static constexpr float kGateOutside = 1.4f;
    static constexpr float kGateInside = 1.4f;
    /// Game seconds the chef goes after one monster or one ingredient before it turns to another.
    static constexpr double kChaseSeconds = 4;
    static constexpr double kPickSeconds = 3;
    /// Room the chef keeps in its bag when it farms: the last kill's drops land in it.
    static constexpr int kBagSlack = 2;
    /// Game seconds the chef waits on a product pad for a machine's batch, at most.
    static constexpr double kFetchSeconds = 25;

    FloorErrands(BotMoves& moves, const LevelView& view, engine::Random& random);

    // --- What the floor looks like --------------------------------------------------------
    /// Ingredients and products of line `id` (1..3) the chef carries.
    int Ingredients(int id) const;
    int Products(int id) const;
    /// Everything the chef carries, and what its bag holds at most.
    int Carried() const;
    int Capacity() const;
    /// The line's machine is open.
    static bool Open(const LevelView::Line& line);
    /// Nothing waits at the machine's output and nothing more is cooking or can be.
    static bool Drained(const BlenderController& machine);
    /// The open line that most needs ingredients (least in its machine, its output and on its
    /// shelf; ties drawn at random), or null when no line with an open farm is open.
    const LevelView::Line* NeediestLine() const;

    // --- Errands -----------------------------------------------------------------------------
    /// Into `zone`, fights until the chef carries `want` of its ingredient (or its bag is full,
    /// less the slack), and out again; at most `seconds` of game time in the zone.
    BotTask FarmFor(const EnemyZone* zone, int want, double seconds);
    /// The carried ingredients of `line` into its machine, from its ingredient pad.
    BotTask Feed(const LevelView::Line* line);
    /// The products waiting at `line`'s machine into the chef's hands, from its product pad.
    BotTask Fetch(const LevelView::Line* line);
    /// The carried products of `line` onto its shelf.
    BotTask Stock(const LevelView::Line* line);
    /// Behind the cash desk until no guest waits there, at most `seconds`.
    BotTask Serve(double seconds);
    /// Onto the money pile until it is empty.
    BotTask CollectPile();

    BotTask Enter(const EnemyZone* zone);
    BotTask Leave(const EnemyZone* zone);

  private:
    struct Box {
        engine::Vec2 min;
        engine::Vec2 max;
        bool Contains(engine::Vec2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
        engine::Vec2 Centre() const { return (min + max) * 0.5f; }
    };
    /// The zone's fence: the edge of its trigger area.
    static Box Fence(const EnemyZone& zone);
    /// `p` moved onto the ground the chef fights on, clear of the fence.
    static engine::Vec2 Inside(const EnemyZone& zone, engine::Vec2 p);
    /// Fights in `zone` until `done()` holds, at most `seconds`.
    BotTask Fight(const EnemyZone* zone, std::function<bool()> done, double seconds);
    DropObject* NearestDrop(const EnemyZone& zone) const;
    Enemy* NearestMonster(const EnemyZone& zone, const Enemy* skip) const;

    BotMoves& moves_;
    const LevelView& view_;
    engine::Random& random_;
};

}  // namespace quill
