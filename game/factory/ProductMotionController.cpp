/*
 * Carries an item from one point to another over a set time and reports back through a callback.
 * The StartMotion overloads and StartMotionCurve settle duration, kind and shape, then go through
 * Begin, which resets the flight state and puts MotionStep on the shared per-frame list.
 * MotionStep moves the item until the elapsed share of the time reaches 1; Arrive then takes it
 * off the list, books out the cargo and runs the finish action. Cargo has to be set before Begin,
 * which books it; the height and spin of a curve come after it, because Begin zeroes both.
 */
#include "game/factory/ProductMotionController.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/GameConfig.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {
/// The axis pointing away from the viewer: a spinning item turns back about it.
constexpr engine::Vec3 kAwayFromViewer{0, 0, -1};
}  // namespace

float ProductMotionController::DurationFor(GameEnum::PoolObject objType) {
    return objType == GameEnum::PoolObject::Ingredient ? kIngredientMoveTime
                                                       : GameConfig::ProductionMotionTime();
}

void ProductMotionController::StartMotion(engine::Vec3 startPosition, engine::Vec3 endPosition,
                                          Action FinishMove) {
    Begin(startPosition, endPosition, GameConfig::ProductionMotionTime(), GameEnum::PoolObject::Guest,
          std::move(FinishMove));
}

void ProductMotionController::StartMotion(engine::Vec3 startPosition, engine::Vec3 endPosition,
                                          float timeMove, Action FinishMove) {
    Begin(startPosition, endPosition, timeMove, GameEnum::PoolObject::Guest, std::move(FinishMove));
}

void ProductMotionController::StartMotion(engine::Vec3 startPosition, engine::Vec3 endPosition,
                                          GameEnum::PoolObject objType, Action FinishMove) {
    Begin(startPosition, endPosition, DurationFor(objType), objType, std::move(FinishMove));
}

void ProductMotionController::StartMotion(engine::Entity& parent, GameEnum::PoolObject objType,
                                          Action FinishMove) {
    // Begin leaves the parent fields alone, so they can be set first. The end passed below is just
    // a first value: MotionStep reads the parent's position again on each step.
    Parent_ = &parent;
    hasParent_ = true;
    Begin(GetTransform().Position(), parent.GetTransform().Position(), DurationFor(objType), objType,
          std::move(FinishMove));
}

void ProductMotionController::StartMotionCurve(engine::Vec3 startPosition, engine::Vec3 endPosition,
                                               Action FinishMove, bool RandomAngle) {
    Begin(startPosition, endPosition, GameConfig::ProductionMotionTime(), GameEnum::PoolObject::Guest,
          std::move(FinishMove));
    HeightMove_ = kCurveHeight;
    RandomAngle_ = RandomAngle ? engine::Random::Shared().Range(0.0f, kMaxRandomAngle) : 0.0f;
    if (RandomAngle_ > 0) {
        // The item is first turned about the opposite axis, so the turn in MotionStep undoes it.
        // With 90 degrees it starts 90 off, is 45 off at t = 0.5 and nears its old rotation
        // towards t = 1.
        GetTransform().SetRotation(engine::Quat::AngleAxis(RandomAngle_, -kAwayFromViewer) *
                                   GetTransform().Rotation());
    }
    // Taken again after the turn, replacing the rotation Begin stored: MotionStep builds each
    // rotation from this fixed start, not from the frame before.
    StartQuaternion_ = GetTransform().Rotation();
}

void ProductMotionController::SetCargo(ItemKind kind, int line) {
    assert(!flying_ && "the cargo is set before the flight starts");
    hasCargo_ = true;
    cargoKind_ = kind;
    cargoLine_ = line;
}

void ProductMotionController::UnloadCargo() {
    if (!hasCargo_) return;
    // Cleared before the booking, so a cargo lands once although both Arrive and OnDestroy can
    // lead here.
    hasCargo_ = false;
    ItemCensus::Landed(cargoKind_, cargoLine_, cargoBooks_);
}

void ProductMotionController::Begin(engine::Vec3 startPosition, engine::Vec3 endPosition, float timeMove,
                                    GameEnum::PoolObject objType, Action FinishMove) {
    assert(!flying_ && "one flight per ProductMotionController: add a new one for the next flight");
    TimeCount_ = 0;
    TimeMove_ = timeMove;
    HeightMove_ = 0;
    RandomAngle_ = 0;
    StartPos_ = startPosition;
    EndPos_ = endPosition;
    MoveVec_ = endPosition - startPosition;
    ObjType_ = objType;
    FinishMove_ = std::move(FinishMove);
    StartQuaternion_ = GetTransform().Rotation();
    GetTransform().SetPosition(startPosition);
    flying_ = true;
    // The returned value is kept for the matching Landed call when the flight ends.
    if (hasCargo_) cargoBooks_ = ItemCensus::Launched(cargoKind_, cargoLine_);
    ProductZoneController::LoopAction_.Add(*this, &ProductMotionController::MotionStep);
}

engine::Vec3 ProductMotionController::CurrentEnd() const {
    engine::Entity* parent = Parent_.Get();
    return parent ? parent->GetTransform().Position() : EndPos_;
}

void ProductMotionController::MotionStep() {
    if (!flying_) return;
    if (hasParent_) {
        // The start stays fixed while the end follows the parent, so the line is re-aimed and t
        // keeps its pace.
        EndPos_ = CurrentEnd();
        MoveVec_ = EndPos_ - StartPos_;
    }
    TimeCount_ += GetTime().DeltaTime();
    // A duration of zero or less counts as arrived at the first step, which also avoids a division
    // by zero.
    const float t = TimeMove_ > 0 ? TimeCount_ / TimeMove_ : 1.0f;
    if (t >= 1) {
        Arrive();
        return;
    }
    // Half a sine wave, zero at both ends: with height 0.5 the lift at t = 0.25 is about 0.35. A
    // straight flight has height 0.
    const float lift = std::sin(t * std::numbers::pi_v<float>) * HeightMove_;
    GetTransform().SetPosition(StartPos_ + MoveVec_ * t + engine::Vec3::Up() * lift);
    if (RandomAngle_ > 0) {
        GetTransform().SetRotation(engine::Quat::AngleAxis(t * RandomAngle_, kAwayFromViewer) *
                                   StartQuaternion_);
    }
}

void ProductMotionController::Arrive() {
    ProductZoneController::LoopAction_.Remove(*this, &ProductMotionController::MotionStep);
    // Cleared before the component is destroyed below, so OnDestroy finds nothing left to undo.
    flying_ = false;
    GetTransform().SetPosition(CurrentEnd());
    GetTransform().SetRotation(engine::Quat::Identity());
    // The finish action may start the item's next flight or release it: take what is needed first.
    const GameEnum::PoolObject objType = ObjType_;
    engine::Entity& item = GetEntity();
    Action finish = std::move(FinishMove_);
    // Off the books before the finish action counts the item at its new place.
    UnloadCargo();
    GetWorld().Destroy(*this);
    if (finish) finish();
    if (objType == GameEnum::PoolObject::Ingredient) ProductZoneController::DespawnIngredient(&item);
}

void ProductMotionController::OnDestroy() {
    // Just a flight cut short needs undoing; its finish action is not run.
    if (flying_) {
        ProductZoneController::LoopAction_.Remove(*this, &ProductMotionController::MotionStep);
        UnloadCargo();
    }
    flying_ = false;
}

}  // namespace quill
