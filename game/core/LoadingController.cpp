/*
 * Runs the loading screen as a chain: the first enable starts the bundle pass, its callback leads
 * to OnBundlesReady, and that starts the scene load. Ins_ holds the screen in charge and is
 * claimed in Awake, so OnEnable relies on Awake having run.
 */
#include "game/core/LoadingController.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/AssetBundleManager.h"
#include "game/core/GM.h"

namespace quill {

void LoadingController::Awake() {
    if (Ins_ && Ins_.Get() != this) {
        GetEntity().Destroy();
        return;
    }
    Ins_ = this;
}

void LoadingController::OnEnable() {
    // Enabling the screen again must not start a second pass, and neither must a duplicate that is
    // about to be destroyed.
    if (started_ || Ins_.Get() != this) return;
    started_ = true;
    SetBarShown(false);
    // The weak reference lets the callback arrive after the screen is gone and do nothing.
    GM::AssetBundleManager().GetAssetBundle([weak = engine::WeakRef<LoadingController>(this)] {
        if (LoadingController* live = weak.Get()) live->OnBundlesReady();
    });
}

void LoadingController::OnDestroy() {
    if (Ins_.Get() == this) Ins_.Reset();
}

void LoadingController::OnBundlesReady() {
    SetBarShown(true);
    GM::LoadSceneAsync(kGameplayScene, [] { engine::Log::Info("Loading complete!"); });
}

void LoadingController::SetProcessBar(float value) {
    if (ProcessBar_) ProcessBar_->SetFillAmount(value);
}

void LoadingController::SetProcessPad(float value) {
    if (!TxtDownloadPercent_) return;
    TxtDownloadPercent_->SetText("Synchronize Data..." + std::to_string(static_cast<int>(value * 100)) + "%");
}

void LoadingController::SetBarShown(bool shown) {
    if (!ProcessBar_) return;
    // The fill sits in its frame; the frame goes with it.
    engine::UiRect& fill = ProcessBar_->Node();
    (fill.Parent() ? *fill.Parent() : fill).SetActive(shown);
}

}  // namespace quill
