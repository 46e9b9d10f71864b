/*
 * Runs a scene change as one sequence: curtain to black, load, one frame's wait, curtain to clear.
 * Of finds or builds the single curtain on a persistent entity, so the sequence outlives the scene
 * it replaces. fading_ spans the whole run; it refuses a second request and keeps the curtain
 * active even at alpha 0.
 */
#include "game/ui/SceneFade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/GM.h"
#include "game/core/SceneManager.h"

namespace quill {

SceneFade& SceneFade::Of(engine::World& world) {
    if (SceneFade* live = world.FindFirst<SceneFade>()) return *live;
    engine::Entity& entity = world.CreateEntity("SceneFade", &world.PersistentScene());
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(engine::Vec2(540, 960), 0.5f);
    canvas.Canvas().SetKeepReferenceWidth(true);
    canvas.SetSortOrder(kSortOrder);
    SceneFade& fade = entity.AddComponent<SceneFade>();
    engine::UiRect& curtain = canvas.Canvas().Root().AddChild("Curtain");
    curtain.SetStretch();
    curtain.Add<engine::UiImage>("White_Square").SetColour(engine::Color::Black());
    fade.curtain_ = &curtain;
    fade.group_ = &curtain.Add<engine::UiGroup>();
    fade.SetAlpha(0);
    return fade;
}

float SceneFade::Alpha() const {
    return group_ && curtain_->ActiveSelf() ? group_->Alpha() : 0.0f;
}

void SceneFade::SetAlpha(float alpha) {
    group_->SetAlpha(alpha);
    // Hidden when clear, so an idle curtain neither draws nor takes presses.
    curtain_->SetActive(alpha > 0 || fading_);
}

bool SceneFade::FadeToScene(const std::string& sceneName) {
    if (fading_) return false;
    // Checked before anything starts, so an unknown name leaves the curtain down and fading_
    // false.
    if (!GetWorld().HasScene(sceneName)) {
        engine::Log::Error("No scene is called \"" + sceneName + "\"");
        return false;
    }
    fading_ = true;
    StartSequence(Run(sceneName));
    return true;
}

// The name is taken by value: the sequence runs on over later frames, when the caller's string may
// be gone.
engine::Sequence SceneFade::Run(std::string sceneName) {
    co_await FadeTo(1);
    if (GM::Ins()) {
        GM::SceneManager().LoadScene(sceneName);
    } else {
        GetWorld().LoadScene(sceneName);
    }
    // The old scene goes and the new one is built at the end of this frame; its first frame
    // runs under the black curtain.
    co_await engine::NextFrame();
    co_await FadeTo(0);
    // Cleared before the last SetAlpha: with fading_ still true the curtain would stay active at
    // alpha 0 and go on taking presses.
    fading_ = false;
    SetAlpha(0);
}

engine::Sequence SceneFade::FadeTo(float to) {
    const float from = group_->Alpha();
    float elapsed = 0;
    SetAlpha(from);
    while (elapsed < kFadeSeconds) {
        co_await engine::NextFrame();
        elapsed += GetTime().UnscaledDeltaTime();
        // At 0.15 s of 0.3 the alpha is halfway; the cap makes a long last frame land exactly on
        // `to`.
        SetAlpha(from + (to - from) * std::min(1.0f, elapsed / kFadeSeconds));
    }
}

}  // namespace quill
