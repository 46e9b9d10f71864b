/*
 * Sends a kitchen hand on repeated trips between farm areas and machines. SetFunctionalZone sets
 * the goal, GetPath asks the walk graph for the next node, StartLeg registers MoveSequence on the
 * shared physics-step loop, and one frame after the snap EndOfThePath leads back to GetPath until
 * the goal node is reached. Arrive then lets the area act; at a machine, HandInSequence empties
 * the load for its line and GoToFarm begins the next trip. Route_ goes up with each new route, so
 * work left over from an earlier one can tell that it is stale.
 */
#include "game/guests/AutoChefController.h"

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/SpriteConfig.h"
#include "game/core/StaticFunction.h"
#include "game/factory/BlenderController.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/GuestAnimController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapNode.h"

namespace quill {

namespace {
/// Distance below which a walker counts as standing on its target (no direction to walk).
constexpr float kArrivedDistance = 1e-5f;
/// Ingredients in flight draw above the floor and the walkers.
constexpr int kFlyingIngredientOrder = 10000;

// Direction of length 1 from one point to the other. For a difference of (3, 4, 0) the length is 5
// and the result (0.6, 0.8, 0). Points that nearly coincide give the zero vector, which avoids a
// division by zero.
engine::Vec3 UnitToward(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = d.Length();
    return length <= kArrivedDistance ? engine::Vec3() : d / length;
}
}  // namespace

// --- Properties -------------------------------------------------------------------------------

bool AutoChefController::MeetLimitSlot() const {
    // The test is strict: with a limit of 20, a load of 20 is not yet full and 21 is. The lines
    // share this one limit.
    int sum = 0;
    for (const auto& [line, amount] : CollectedIngredients_) sum += amount;
    return sum > MaxSlot_;
}

engine::Vec3 AutoChefController::HandPosition() const {
    return ItemRoot_ ? ItemRoot_->GetTransform().Position() : GetTransform().Position();
}

// Being registered on the physics-step loop is itself the walking state, so no separate flag has
// to be kept in step with it.
bool AutoChefController::Walking() const {
    return ProductZoneController::FixLoopAction_.Contains(const_cast<AutoChefController&>(*this),
                                                          &AutoChefController::MoveSequence);
}

// The result can still be null when neither source has a controller, so callers check it.
ProductZoneController* AutoChefController::Zone() const {
    return ProductZone_ ? ProductZone_ : ProductZoneController::Ins();
}

FunctionalAreaController* AutoChefController::GetRandomOpenFarmArea(const ProductZoneController& zone) {
    // Weights in halves, so that with every line open the draw is exactly 51 : 24.5 : 24.5.
    const GroupFunctinalArea* lines[] = {&zone.ProductString1_, &zone.ProductString2_, &zone.ProductString3_};
    constexpr int kWeights[] = {102, 49, 49};
    int total = 0;
    int weights[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const GroupFunctinalArea& line = *lines[k];
        // A closed line keeps weight 0 and drops out of the draw; the open lines keep their
        // proportions to one another.
        if (line.FarmArea() && line.CookArea() && line.CookArea()->OnActive()) weights[k] = kWeights[k];
        total += weights[k];
    }
    if (total == 0) return nullptr;
    int r = StaticFunction::RandomInt(0, total);
    for (int k = 0; k < 3; ++k) {
        if (r < weights[k]) return lines[k]->FarmArea();
        r -= weights[k];
    }
    return nullptr;
}

// --- Lifecycle --------------------------------------------------------------------------------

void AutoChefController::OnEnable() {
    if (enabledOnce_) {
        // Back from a pause (its sequences were stopped): walk the last leg again; arriving
        // there carries on as before.
        handingIn_ = false;
        // This also covers a pause during a hand-in: the chef already stands on DesPoint_, so the
        // leg ends on its first step, and the arrival starts the hand-in again with what is still
        // carried.
        if (CurrentDesNode_) StartLeg(CurrentDesNode_, DesPoint_);
        return;
    }
    enabledOnce_ = true;
    for (int line = 1; line <= 3; ++line) CollectedIngredients_.emplace(line, 0);
    ProductZoneController* zone = Zone();
    FunctionalAreaController* farm = zone ? GetRandomOpenFarmArea(*zone) : nullptr;
    if (!farm) {
        engine::Log::Error("AutoChefController: no open line with a farm area to fetch ingredients from");
        return;
    }
    // BeginNode_ only tells the graph where the route starts. The chef is not placed there; its
    // first leg runs from where it stands to the next node.
    SetFunctionalZone(BeginNode_, farm);
}

void AutoChefController::OnDisable() {
    // The loop is static and outlives this chef, so the registration must not stay behind.
    // CurrentDesNode_ and DesPoint_ are kept, as OnEnable resumes from them.
    ProductZoneController::FixLoopAction_.Remove(*this, &AutoChefController::MoveSequence);
}

// --- The walk ---------------------------------------------------------------------------------

void AutoChefController::SetEntry(MapNode* Node, FunctionalAreaController* QueueArea) {
    assert(Node && QueueArea && "a walker is sent from a node to an area");
    // Makes a leg end still waiting for its frame stale before the fields below change.
    ++Route_;
    StartNode_ = CurrentDesNode_ = Node;
    DestinationArea_ = QueueArea;
    FinalNode_ = QueueArea->WaitingBox();
    StartLeg(Node, Node->GetRandomPosition());
}

void AutoChefController::SetFunctionalZone(MapNode* StartNode, FunctionalAreaController* DesArea) {
    // Set before the route starts, because GetPath may find the chef already there and call Arrive
    // at once, which reads this field. A null area gives a null destination, which GetPath logs
    // and answers with a stop.
    DestinationArea_ = DesArea;
    SetDestination(StartNode, DesArea ? DesArea->WaitingBox() : nullptr);
}

void AutoChefController::SetMapNode(MapNode* StartNode, MapNode* FinalNode) {
    ++Route_;
    StartNode_ = StartNode;
    FinalNode_ = FinalNode;
    GetPath();
}

void AutoChefController::GetPath() {
    if (!StartNode_ || !FinalNode_) {
        engine::Log::Error(
            "AutoChefController: sent along the walk graph without a start or a destination node");
        Stop();
        return;
    }
    const auto [arrived, next] = StartNode_->GetNextNode(FinalNode_);
    if (arrived) {
        Arrive();
        return;
    }
    if (!next || !next->ConnectNode_) {
        StartNode_->ReportNoRoute(*FinalNode_);
        Stop();
        return;
    }
    StartLeg(next->ConnectNode_, next->ConnectNode_->GetPosition(*next));
}

void AutoChefController::StartLeg(MapNode* node, engine::Vec3 point) {
    CurrentDesNode_ = node;
    DesPoint_ = point;
    MoveVec_ = UnitToward(GetTransform().Position(), DesPoint_);
    if (AnimController_) AnimController_->PlayMove();
    // Removing before adding keeps a single registration when a leg replaces one under way; two
    // would double the walking speed.
    ProductZoneController::FixLoopAction_.Remove(*this, &AutoChefController::MoveSequence);
    ProductZoneController::FixLoopAction_.Add(*this, &AutoChefController::MoveSequence);
}

void AutoChefController::MoveSequence() {
    const float dt = engine::Time::kFixedDeltaTime;
    const engine::Vec3 next = GetTransform().Position() + MoveVec_ * dt;
    // Squared lengths are compared, so the limit is one step's length. If a step were 0.02 s, a
    // point 0.05 away would first leave 0.03, a normal step, then 0.01, which snaps. Without this
    // the fixed direction would carry the chef past the point.
    if ((next - DesPoint_).SqrLength() <= dt * dt) {
        ProductZoneController::FixLoopAction_.Remove(*this, &AutoChefController::MoveSequence);
        GetTransform().SetPosition(DesPoint_);
        StartSequence(EndOfThePathNextFrame());
        return;
    }
    GetTransform().SetPosition(next);
    if (Render_) Render_->SetSortingOrder(GuestController::SortingOrderAt(next.y));
}

engine::Sequence AutoChefController::EndOfThePathNextFrame() {
    const uint64_t snapFrame = GetTime().FrameCount();
    const uint32_t route = Route_;
    while (GetTime().FrameCount() <= snapFrame) co_await engine::NextFrame();
    // After a new route, CurrentDesNode_ names a node not reached yet; going on here would make it
    // the start node too early.
    if (route == Route_) EndOfThePath();
}

void AutoChefController::EndOfThePath() {
    StartNode_ = CurrentDesNode_;
    GetPath();
}

void AutoChefController::Stop() {
    ProductZoneController::FixLoopAction_.Remove(*this, &AutoChefController::MoveSequence);
    if (AnimController_) AnimController_->PlayIdle();
}

// --- Arrival ----------------------------------------------------------------------------------

void AutoChefController::Arrive() {
    ProductZoneController::FixLoopAction_.Remove(*this, &AutoChefController::MoveSequence);
    if (AnimController_) AnimController_->PlayIdle();
    FunctionalAreaController* area = DestinationArea_;
    if (!area) return;
    // StartAreaSequence may send the chef on before it returns, which replaces DestinationArea_
    // and raises Route_. Hence the local copy of the area and the remembered number.
    const uint32_t route = Route_;
    area->StartAreaSequence(this);
    // A machine takes nothing in by itself: unless the area sent the chef on, a machine's load
    // is handed in here.
    if (route != Route_) return;
    if (auto* machine = dynamic_cast<BlenderController*>(area)) StartSequence(HandInSequence(machine));
}

engine::Sequence AutoChefController::HandInSequence(BlenderController* machine) {
    handingIn_ = true;
    // The machine can go away during the waits between ingredients, so it is looked up again after
    // each one instead of being held by pointer.
    engine::WeakRef<BlenderController> target(machine);
    const int line = machine->ProductionID();
    // Launches are a third of the motion time apart: with 0.6 s they come every 0.2 s. A load of 4
    // leaves at 0, 0.2, 0.4 and 0.6 s, and the chef walks off at 0.8 s.
    const float interval = GameConfig::ProductionMotionTime() / 3;
    while (CollectedIngredients_[line] > 0) {
        BlenderController* m = target.Get();
        if (!m) break;
        HandInOne(*m);
        co_await engine::WaitSeconds(interval);
    }
    handingIn_ = false;
    if (BlenderController* m = target.Get()) GoToFarm(m->WaitingBox());
}

void AutoChefController::HandInOne(BlenderController& machine) {
    const int line = machine.ProductionID();
    if (engine::Entity* ingredient = ProductZoneController::SpawnIngredient()) {
        if (auto* render = ingredient->GetComponent<engine::SpriteRenderer>()) {
            render->SetSprite(SpriteConfig::GetIngredientSprite(line));
            render->SetSortingOrder(kFlyingIngredientOrder);
        }
        const engine::Vec3 from = HandPosition();
        ingredient->GetTransform().SetPosition(from);
        // The flight ends later than this call, so its callback also holds the machine weakly.
        engine::WeakRef<BlenderController> target(machine);
        auto& flight = ingredient->AddComponent<ProductMotionController>();
        flight.SetCargo(ItemKind::Ingredient, line);
        flight.StartMotion(from, machine.InputPos()->GetTransform().Position(),
                           GameEnum::PoolObject::Ingredient, [target] {
                               if (BlenderController* m = target.Get()) m->UpdateIngredients();
                           });
    }
    // Taken off at launch, while the machine is told only on landing. The loop in HandInSequence
    // counts on this to end.
    CollectedIngredients_[line] -= 1;
}

// Starts from the machine's waiting node, where the chef stands. The draw ignores the line just
// served, so the same line can come up again.
void AutoChefController::GoToFarm(MapNode* from) {
    ProductZoneController* zone = Zone();
    FunctionalAreaController* farm = zone ? GetRandomOpenFarmArea(*zone) : nullptr;
    if (!farm) {
        engine::Log::Error("AutoChefController: no open line with a farm area to fetch ingredients from");
        return;
    }
    SetFunctionalZone(from, farm);
}

}  // namespace quill
