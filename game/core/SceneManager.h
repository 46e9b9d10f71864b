#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sequence/Behaviour.h"

namespace quill {

/// The hub's scene loader, over the world's scene registry. Scene names: "2.LoadingScene",
/// "3.MainMenu", "4.Gameplay". An unknown name is logged as an error by the world and changes
/// nothing.
class SceneManager : public engine::Behaviour {
  public:
    /// Seconds of game time between the bar's filling and the new scene's activation.
    static constexpr float kActivationDelay = 0.5f;

    /// Replaces the current scene at the end of this frame.
    void LoadScene(std::string_view sceneName);
    /// Builds `sceneName` in the background and activates it once the loading screen's bar has
    /// filled over at least `GameConfig::TimeLoadingMin` (see `LoadYourAsyncScene`).
    void LoadSceneAsync(std::string_view sceneName, const std::function<void()>& callBack);
    /// Names asked for so far, in order (including unknown ones).
    const std::vector<std::string>& Requests() const { return requests_; }

  private:
    /// Each frame until the load is done: the bar of the loading screen (if there is one) shows the
    /// smaller of the load's progress (÷ 0.9) and the time so far over the minimum time. Once the
    /// load is ready `callBack` runs every frame; once the minimum time has passed too it runs
    /// once more, and 0.5 s later the new scene replaces the old one.
    engine::Sequence LoadYourAsyncScene(std::string sceneName, std::function<void()> callBack);

    std::vector<std::string> requests_;
};

}  // namespace quill
