#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class UiImage;
class UiLabel;
}  // namespace engine

namespace quill {

/// The loading screen of "2.LoadingScene". When first enabled it hides its progress bar and asks
/// the hub's asset-bundle service to bring the remote bundles up to date; when that pass ends it
/// shows the bar and has the hub load "4.Gameplay" in the background (the loader fills the bar),
/// logging "Loading complete!" from the loader's callback. A second loading screen destroys its
/// own entity. The bar and the text are wired by the scene builder and belong to the scene.
class LoadingController : public engine::Behaviour {
  public:
    static constexpr const char* kGameplayScene = "4.Gameplay";

    engine::UiImage* ProcessBar_ = nullptr;
    engine::UiLabel* TxtDownloadPercent_ = nullptr;

    /// The live loading screen, or nullptr.
    static LoadingController* Ins() { return Ins_.Get(); }
    engine::UiImage* ProcessBar() const { return ProcessBar_; }

    /// The bar's fill, 0..1.
    void SetProcessBar(float value);
    /// The download line: "Synchronize Data..." then `value` × 100 (truncated) then "%".
    void SetProcessPad(float value);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void ResetClassState() { Ins_.Reset(); }

  private:
    void SetBarShown(bool shown);
    void OnBundlesReady();

    static inline engine::WeakRef<LoadingController> Ins_;
    bool started_ = false;
};

}  // namespace quill
