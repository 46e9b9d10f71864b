#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace quill {

/// The hub's scene loader, over the world's scene registry. Scene names: "2.LoadingScene",
/// "3.MainMenu", "4.Gameplay". An unknown name is logged as an error by the world and changes
/// nothing.
class SceneManager : public engine::Component {
  public:
    /// Replaces the current scene at the end of this frame.
    void LoadScene(std::string_view sceneName);
    /// Loads `sceneName` and runs `callBack` once the load is requested. The timed background load
    /// with its progress bar belongs to the loading screen, which is not built yet; until then this
    /// is a plain load.
    void LoadSceneAsync(std::string_view sceneName, const std::function<void()>& callBack);
    /// Names asked for so far, in order (including unknown ones).
    const std::vector<std::string>& Requests() const { return requests_; }

  private:
    std::vector<std::string> requests_;
};

}  // namespace quill
