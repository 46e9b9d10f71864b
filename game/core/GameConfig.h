#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/GameEnum.h"

namespace quill {

/// Tuning times and shared colours. Loaded from content (keys missing from the file keep these
/// defaults) and held by the data manager for the run. The class-wide properties read the live
/// hub's configuration.
class GameConfig {
  public:
    float TimeLoadingMin_ = 3.0f;        ///< Seconds: shortest time a scene load shows its progress.
    float LoadingObjMoveTime_ = 0.4f;    ///< Seconds: move time of loading-screen objects.
    float PanelMoveTime_ = 0.15f;        ///< Seconds: slide time of panels.
    float ProductionMotionTime_ = 0.5f;  ///< Seconds: flight time of products and items.
    float ServiceTime_ = 0.2f;           ///< Seconds: service step time.
    float ObjMoneyScale_ = 0.3696f;      ///< Scale of money objects.
    float NavigationHandSpeed_ = 2.0f;   ///< Speed factor of the tutorial's pointing hand.
    int TotalLevel_ = 1;
    std::vector<std::string> ListAssetBundleFileName_;
    engine::Color ClrTabOff_;
    engine::Color ClrTabOn_;
    engine::Color ClrDifNone_;
    engine::Color ClrDifEasy_;
    engine::Color ClrDifMedium_;
    engine::Color ClrDifHard_;
    engine::Color ClrDisablePad_;

    static float TimeLoadingMin();
    static float LoadingObjMoveTime();
    static float PanelMoveTime();
    static float ProductionMotionTime();
    static float ServiceTime();
    static float ObjMoneyScale();
    static float NavigationHandSpeed();
    static const std::vector<std::string>& ListAssetBundleFileName();
    static engine::Color ClrTabOff();
    static engine::Color ClrTabOn();
    static engine::Color ClrDifNone();
    static engine::Color ClrDisablePad();

    /// The colour of a difficulty; for a value outside the enumeration, logs
    /// "Unknown difficulty: {0}. Returning white color." and returns ClrDifNone.
    engine::Color GetColorOnDifficulty(GameEnum::Difficulty difficulty) const;
};

}  // namespace quill
