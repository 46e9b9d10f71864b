#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class UiRect;
class World;
}  // namespace engine

namespace quill {

/// Stands in for an advert network: each advert kind has a card on a canvas of its own, over the
/// game, shown for a moment when an advert of that kind is asked for. Lives on a persistent entity,
/// so it survives scene changes; a second one destroys itself.
class AdsSimulation : public engine::Behaviour {
  public:
    /// Seconds of real time a card stays on screen.
    static constexpr float kShowSeconds = 1.0f;
    /// Over the game's canvases, under the scene fade.
    static constexpr int kSortOrder = 900;

    enum class Kind { Open, Reward, Inter };

    /// The live instance, or null.
    static AdsSimulation* Ins() { return Ins_.Get(); }
    /// The world's instance, made (with its cards) on first use.
    static AdsSimulation& Of(engine::World& world);

    /// Show the matching card on the live instance; nothing without one.
    static void ShowOpenAds() { Show(Kind::Open); }
    static void ShowRewardAds() { Show(Kind::Reward); }
    static void ShowInterAds() { Show(Kind::Inter); }

    bool IsShowing(Kind kind) const;
    engine::UiRect* Card(Kind kind) const;

    static void ResetClassState() { Ins_.Reset(); }

    void Awake() override;
    void OnDestroy() override;

    engine::UiRect* ObjOpenAds_ = nullptr;
    engine::UiRect* ObjRewardAds_ = nullptr;
    engine::UiRect* ObjInterAds_ = nullptr;

  private:
    static void Show(Kind kind);
    void BuildCards();
    engine::Sequence HideLater(Kind kind, int showing);

    static inline engine::WeakRef<AdsSimulation> Ins_;
    int showings_[3] = {0, 0, 0};  // per kind: a later showing keeps its own full time
};

}  // namespace quill
