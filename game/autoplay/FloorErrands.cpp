/*
 * Works the factory floor as coroutines built from `BotMoves`: gathering ingredients, moving goods
 * along a line, serving at the desk and collecting money. Goods travel in the chef's bag, from
 * `FarmFor` to `Feed`, then from `Fetch` to `Stock`, and the bag's counts tell these errands when
 * to move on or whether they succeeded. `FarmFor` wraps `Fight`, which enters the zone when
 * needed, and `Leave`. The view must hold a chef before the bag is asked about.
 */
#include "game/autoplay/FloorErrands.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/autoplay/BotMoves.h"
#include "game/combat/DropObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyZone.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/guests/PayOffController.h"

namespace quill {

namespace {
// An id missing from the stock counts as none carried.
int CountOf(const ChefController::Stock& stock, int id) {
    const auto it = stock.find(id);
    return it == stock.end() ? 0 : it->second;
}
}  // namespace

FloorErrands::FloorErrands(BotMoves& moves, const LevelView& view, engine::Random& random)
    : moves_(moves), view_(view), random_(random) {}

int FloorErrands::Ingredients(int id) const {
    return CountOf(view_.Chef->CollectedIngredients(), id);
}
int FloorErrands::Products(int id) const {
    return CountOf(view_.Chef->CollectedProducts(), id);
}

// Ingredients and products of the three lines share one bag: 4 of one and 3 of the other make 7
// against `Capacity`.
int FloorErrands::Carried() const {
    int n = 0;
    for (int id = 1; id <= 3; ++id) n += Ingredients(id) + Products(id);
    return n;
}

int FloorErrands::Capacity() const {
    return static_cast<int>(view_.Chef->BagCapacity());
}

bool FloorErrands::Open(const LevelView::Line& line) {
    return line.Machine && line.Machine->OnActive();
}

// True when waiting longer brings nothing: no product is ready, none is cooking, and the
// ingredients do not reach one more. At 3 per product, 2 left over count as drained and 3 do not.
bool FloorErrands::Drained(const BlenderController& machine) {
    return machine.ProductionAmount() == 0 && !machine.OnProduction() &&
           machine.IngredientAmount() < machine.Config().IngredientsPerProduct();
}

// Picks the line with the least stock, counted in products, among those whose machine and farm are
// both open; null when there is none.
const LevelView::Line* FloorErrands::NeediestLine() const {
    const LevelView::Line* best = nullptr;
    float bestNeed = std::numeric_limits<float>::max();
    for (const LevelView::Line& line : view_.Lines) {
        if (!Open(line) || !line.Farm || !line.Farm->OnActive()) continue;
        // At least 1, as it divides below.
        const int perProduct = std::max(1, line.Machine->Config().IngredientsPerProduct());
        // With 7 ingredients at 3 per product, 2 finished products and 1 on the shelf, the line
        // counts as 2 + 2 + 1 = 5.
        const int stocked = line.Machine->IngredientAmount() / perProduct + line.Machine->ProductionAmount() +
                            (line.Shelf ? line.Shelf->GetServicableAmount() : 0);
        // A little noise of its own, so that two lines equally stocked are farmed in turn.
        const float need = static_cast<float>(stocked) + random_.Range(0.0f, 0.5f);
        // The noise is at most half a product, so it settles ties but cannot put a line with 5
        // ahead of one with 4.
        if (need < bestNeed) {
            best = &line;
            bestNeed = need;
        }
    }
    return best;
}

// --- The farm -------------------------------------------------------------------------------

FloorErrands::Box FloorErrands::Fence(const EnemyZone& zone) {
    const engine::Vec2 c = LevelView::At(zone);
    const auto* box = zone.GetEntity().GetComponent<engine::BoxCollider>();
    // A zone without a collider is taken as a 2 by 2 box around its position.
    const engine::Vec2 half = box ? box->Size() * 0.5f : engine::Vec2(1, 1);
    return {c - half, c + half};
}

engine::Vec2 FloorErrands::Inside(const EnemyZone& zone, engine::Vec2 p) {
    const Box fence = Fence(zone);
    // Keeps the steering target off the fence, so that chasing something at the edge does not lead
    // the chef across it. `std::clamp` needs its low bound no higher than its high one, so the box
    // must be at least two margins wide and high.
    return {std::clamp(p.x, fence.min.x + kFenceMargin, fence.max.x - kFenceMargin),
            std::clamp(p.y, fence.min.y + kFenceMargin, fence.max.y - kFenceMargin)};
}

// Crosses at the middle of the lower edge, first lining up outside so that the second walk goes
// straight up. A chef already inside returns at once.
BotTask FloorErrands::Enter(const EnemyZone* zone) {
    if (zone->PlayerInside()) co_return true;
    const Box fence = Fence(*zone);
    const float x = fence.Centre().x;
    if (!co_await moves_.WalkTo({x, fence.min.y - kGateOutside}, 0.3f, "the spot below the fence"))
        co_return false;
    // The jump carries the chef well past the fence; the walk ends in the air.
    if (!co_await moves_.WalkTo({x, fence.min.y + 2.2f}, 0.45f, "over the fence")) co_return false;
    co_return co_await moves_.WaitFor([zone] { return zone->PlayerInside(); }, 1.5,
                                      "the chef to land in the zone");
}

// The way back over the same edge. The lining up inside is skipped for a chef who is already out,
// but the walk to the outer spot is not.
BotTask FloorErrands::Leave(const EnemyZone* zone) {
    const Box fence = Fence(*zone);
    const float x = fence.Centre().x;
    if (zone->PlayerInside()) {
        if (!co_await moves_.WalkTo({x, fence.min.y + kGateInside}, 0.3f, "the spot above the fence"))
            co_return false;
    }
    if (!co_await moves_.WalkTo({x, fence.min.y - kGateOutside}, 0.45f, "over the fence, out"))
        co_return false;
    co_return co_await moves_.WaitFor([zone] { return !zone->PlayerInside(); }, 1.5,
                                      "the chef out of the zone");
}

BotTask FloorErrands::FarmFor(const EnemyZone* zone, int want, double seconds) {
    const int id = zone->Id();
    // The fight stops a little short of a full bag, by `kBagSlack`.
    const int room = Capacity() - kBagSlack;
    auto enough = [this, id, want, room] { return Ingredients(id) >= want || Carried() >= room; };
    const bool fought = co_await Fight(zone, enough, seconds);
    // Out again whatever the fight gave: the chef carries what it has to the machine.
    const bool out = co_await Leave(zone);
    // Running out of time is no failure if something was gathered: with 6 wanted and 2 in the bag
    // the errand succeeds, provided the chef got out.
    co_return out && (fought || Ingredients(id) > 0);
}

// Each turn handles one thing and then looks again: get inside, else fetch a drop, else chase a
// monster, else wait a moment. The time limit is checked between turns, so a chase under way can
// run past it.
BotTask FloorErrands::Fight(const EnemyZone* zone, std::function<bool()> done, double seconds) {
    const double end = moves_.Now() + seconds;
    // Weak, because the monster can disappear while the coroutine waits.
    engine::WeakRef<Enemy> skipped;
    while (!done()) {
        if (moves_.Now() >= end) co_return false;
        const long frame = moves_.Frames();
        if (!zone->PlayerInside()) {
            if (!co_await Enter(zone)) co_return false;
            continue;
        }
        if (DropObject* drop = NearestDrop(*zone)) {
            engine::WeakRef<DropObject> held(*drop);
            const std::string id = drop->DropId();
            // Capturing locals by reference works because they live in this coroutine's frame
            // until the awaited `Follow` ends. A drop that now carries another id counts as gone,
            // even though the object still exists.
            auto gone = [&] {
                const DropObject* d = held.Get();
                return done() || !d || d->Picked() || !d->GetEntity().ActiveInHierarchy() ||
                       d->DropId() != id;
            };
            auto at = [&] {
                const DropObject* d = held.Get();
                return d ? Inside(*zone, LevelView::At(*d)) : view_.ChefPosition();
            };
            (void)co_await moves_.Follow(at, 0.3f, gone, kPickSeconds, "an ingredient");
        } else if (Enemy* monster = NearestMonster(*zone, skipped.Get())) {
            engine::WeakRef<Enemy> target(*monster);
            // Also ends when the chef is no longer in the zone; the next turn then goes back in. A
            // drop that lands during the chase is left until the chase is over.
            auto dead = [&] {
                const Enemy* e = target.Get();
                return done() || !e || e->IsDead() || !e->GetEntity().ActiveInHierarchy() ||
                       !zone->PlayerInside();
            };
            auto at = [&] {
                const Enemy* e = target.Get();
                // The chef's own position stands in for a missing monster: at distance zero
                // `Follow` lifts the thumb instead of steering.
                return e ? Inside(*zone, LevelView::At(*e)) : view_.ChefPosition();
            };
            const bool chased = co_await moves_.Follow(at, 0.35f, dead, kChaseSeconds, "a monster");
            // One that got away (behind a rock, in a corner) waits while the chef tries another.
            skipped = chased ? engine::WeakRef<Enemy>() : target;
        } else {
            (void)co_await moves_.Idle(0.1);
        }
        // Every turn of the fight lasts a frame at least, so the app's frame always comes back.
        if (moves_.Frames() == frame) co_await moves_.NextFrame();
    }
    co_return true;
}

DropObject* FloorErrands::NearestDrop(const EnemyZone& zone) const {
    DropObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const Box fence = Fence(zone);
    const std::string wanted = zone.IngredientId();
    for (DropObject* drop : zone.GetWorld().FindAll<DropObject>()) {
        if (!drop->GetEntity().ActiveInHierarchy() || drop->Picked() || !drop->AllowMove() ||
            drop->DropId() != wanted || !fence.Contains(LevelView::At(*drop)))
            continue;
        // The collect area takes those in reach by itself.
        const float d = (LevelView::At(*drop) - view_.ChefPosition()).Length();
        // With drops at 0.5 and 1.4 units, the farther one is returned.
        if (d > 0.9f && d < bestDistance) {
            best = drop;
            bestDistance = d;
        }
    }
    return best;
}

Enemy* FloorErrands::NearestMonster(const EnemyZone& zone, const Enemy* skip) const {
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Enemy* enemy : zone.Enemies()) {
        // A null `skip` rules nobody out, which is the case after a successful chase or once the
        // skipped monster no longer exists.
        if (enemy == skip || enemy->IsDead() || !enemy->GetEntity().ActiveInHierarchy()) continue;
        const float d = (LevelView::At(*enemy) - view_.ChefPosition()).Length();
        if (d < bestDistance) {
            best = enemy;
            bestDistance = d;
        }
    }
    return best;
}

// --- The line -------------------------------------------------------------------------------

BotTask FloorErrands::Feed(const LevelView::Line* line) {
    const int id = line->Id;
    if (!line->IngredientPad) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*line->IngredientPad), 0.3f,
                                "the machine's ingredient pad"))
        co_return false;
    // Only this line's ingredients count; with none in the bag the wait ends on arrival.
    co_return co_await moves_.WaitFor([this, id] { return Ingredients(id) == 0; }, 10,
                                      "the ingredients to go in");
}

BotTask FloorErrands::Fetch(const LevelView::Line* line) {
    const int id = line->Id;
    const BlenderController* machine = line->Machine;
    if (!line->ProductPad) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*line->ProductPad), 0.3f, "the machine's product pad"))
        co_return false;
    // The products come one by one; the chef stays while more wait or cook and its bag has room.
    (void)co_await moves_.WaitFor([this, machine] { return Drained(*machine) || Carried() >= Capacity(); },
                                  kFetchSeconds, "the products");
    (void)co_await moves_.Idle(0.5);  // the last ones are still flying into the chef's hands
    // The waits above may time out without harm to the result: even one product in the bag is
    // worth taking to the shelf.
    co_return Products(id) > 0;
}

BotTask FloorErrands::Stock(const LevelView::Line* line) {
    const int id = line->Id;
    if (!line->Shelf) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*line->Shelf), 0.4f, "the shelf")) co_return false;
    // Products still in the bag after 10 seconds make the errand fail.
    co_return co_await moves_.WaitFor([this, id] { return Products(id) == 0; }, 10,
                                      "the shelf to be stocked");
}

BotTask FloorErrands::Serve(double seconds) {
    const PayOffController* desk = view_.Desk;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*desk), 0.3f, "the cash desk's service area"))
        co_return false;
    // The walk can end before the desk notices the chef, so it gets a second. The result is
    // ignored because the return value asks again.
    if (!desk->ChefInside()) {
        (void)co_await moves_.WaitFor([desk] { return desk->ChefInside(); }, 1, "the desk's area");
    }
    // Served out when nobody has waited for a second.
    double quietSince = moves_.Now();
    const double end = moves_.Now() + seconds;
    while (moves_.Now() < end && moves_.Now() - quietSince < 1.0) {
        // Each frame with a guest restarts the count: if the last one is gone after 40.0 s,
        // serving ends at about 41.0 s.
        if (desk->QueueCount() > 0 || desk->CurrentGuest()) quietSince = moves_.Now();
        co_await moves_.NextFrame();
    }
    // Success means the chef is still at the desk, whether or not a guest came.
    co_return desk->ChefInside();
}

BotTask FloorErrands::CollectPile() {
    const CollectMoneyController* pile = view_.Pile;
    if (!pile) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*pile), 0.4f, "the money pile")) co_return false;
    // A pile that is already empty succeeds on arrival.
    co_return co_await moves_.WaitFor([pile] { return pile->Amount() == 0; }, 10, "the pile to be collected");
}

}  // namespace quill
