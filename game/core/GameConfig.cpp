/*
 * Gives class-wide read access to the run's tuning values and shared colours. Each static accessor
 * asks the data manager for the live configuration on every call, so it needs a running hub. The
 * difficulty lookup is a member instead and reads the object it is called on.
 */
#include "game/core/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/core/DataManager.h"

namespace quill {

namespace {
const GameConfig& Live() {
    return DataManager::GameConfig();
}
}  // namespace

float GameConfig::TimeLoadingMin() {
    return Live().TimeLoadingMin_;
}
float GameConfig::LoadingObjMoveTime() {
    return Live().LoadingObjMoveTime_;
}
float GameConfig::PanelMoveTime() {
    return Live().PanelMoveTime_;
}
float GameConfig::ProductionMotionTime() {
    return Live().ProductionMotionTime_;
}
float GameConfig::ServiceTime() {
    return Live().ServiceTime_;
}
float GameConfig::ObjMoneyScale() {
    return Live().ObjMoneyScale_;
}
float GameConfig::NavigationHandSpeed() {
    return Live().NavigationHandSpeed_;
}
// Hands out a reference into the live configuration, unlike the number and colour accessors, which
// return copies; do not keep it beyond the hub's life.
const std::vector<std::string>& GameConfig::ListAssetBundleFileName() {
    return Live().ListAssetBundleFileName_;
}
engine::Color GameConfig::ClrTabOff() {
    return Live().ClrTabOff_;
}
engine::Color GameConfig::ClrTabOn() {
    return Live().ClrTabOn_;
}
engine::Color GameConfig::ClrDifNone() {
    return Live().ClrDifNone_;
}
engine::Color GameConfig::ClrDisablePad() {
    return Live().ClrDisablePad_;
}

engine::Color GameConfig::GetColorOnDifficulty(GameEnum::Difficulty difficulty) const {
    // There is no default case: a difficulty added to the enumeration needs its own case here, or
    // it falls through to the error below.
    switch (difficulty) {
        case GameEnum::Difficulty::Easy:
            return ClrDifEasy_;
        case GameEnum::Difficulty::Medium:
            return ClrDifMedium_;
        case GameEnum::Difficulty::Hard:
            return ClrDifHard_;
    }
    engine::Log::Error(
        engine::Format("Unknown difficulty: {0}. Returning white color.", static_cast<int>(difficulty)));
    return ClrDifNone_;
}

}  // namespace quill
