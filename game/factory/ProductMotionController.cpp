#include "game/factory/ProductMotionController.h"

namespace quill {

void ProductMotionController::StartMotion(engine::Vec3, engine::Vec3, Action) {}
void ProductMotionController::StartMotion(engine::Vec3, engine::Vec3, float, Action) {}
void ProductMotionController::StartMotion(engine::Vec3, engine::Vec3, GameEnum::PoolObject, Action) {}
void ProductMotionController::StartMotion(engine::Entity&, GameEnum::PoolObject, Action) {}
void ProductMotionController::StartMotionCurve(engine::Vec3, engine::Vec3, Action, bool) {}
void ProductMotionController::MotionStep() {}
void ProductMotionController::OnDestroy() {}

}  // namespace quill
