/*
 * Records each requested scene name and passes it to the world, either for a direct load or
 * through a sequence. The sequence holds back activation while it drives the loading screen's bar.
 */
#include "game/core/SceneManager.h"

#include <algorithm>

#include "engine/core/SceneLoad.h"
#include "engine/core/World.h"
#include "game/core/GameConfig.h"
#include "game/core/LoadingController.h"

namespace quill {

void SceneManager::LoadScene(std::string_view sceneName) {
    requests_.emplace_back(sceneName);
    GetWorld().LoadScene(std::string(sceneName));
}

void SceneManager::LoadSceneAsync(std::string_view sceneName, const std::function<void()>& callBack) {
    requests_.emplace_back(sceneName);
    StartSequence(LoadYourAsyncScene(std::string(sceneName), callBack));
}

// Takes its arguments by value because the sequence outlives the call that started it.
engine::Sequence SceneManager::LoadYourAsyncScene(std::string sceneName, std::function<void()> callBack) {
    float t = 0;
    const std::shared_ptr<engine::SceneLoad> load = GetWorld().LoadSceneAsync(sceneName);
    if (!load) co_return;
    // Without this hold the new scene could replace the loading screen before the minimum time.
    load->SetAllowSceneActivation(false);
    const float minimum = GameConfig::TimeLoadingMin();
    while (!load->IsDone()) {
        const float progress = load->Progress();
        const float p = std::clamp(progress / engine::SceneLoad::kReadyProgress, 0.0f, 1.0f);
        // With minimum 2, t 0.5 and load progress 0.45, p is 0.5 and the bar shows 0.25. A minimum
        // of 0 skips the division.
        if (LoadingController* screen = LoadingController::Ins())
            screen->SetProcessBar(minimum > 0 ? std::min(t / minimum, p) : p);
        if (progress >= engine::SceneLoad::kReadyProgress) {
            if (callBack) callBack();
            if (t > minimum) {
                co_await engine::WaitSeconds(kActivationDelay);
                load->SetAllowSceneActivation(true);
                co_await engine::NextFrame();
                continue;
            }
        }
        co_await engine::NextFrame();
        t += GetWorld().GetTime().DeltaTime();
    }
}

}  // namespace quill
