#include "game/core/SceneManager.h"

#include "engine/core/World.h"

namespace quill {

void SceneManager::LoadScene(std::string_view sceneName) {
    requests_.emplace_back(sceneName);
    GetWorld().LoadScene(std::string(sceneName));
}

void SceneManager::LoadSceneAsync(std::string_view sceneName, const std::function<void()>& callBack) {
    LoadScene(sceneName);
    if (callBack) callBack();
}

}  // namespace quill
