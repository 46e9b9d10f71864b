#pragma once

#include <string>

namespace engine {

class Scene;

/// A scene being built in the background (`World::LoadSceneAsync`). The world builds it one
/// stage per frame, at the deferred step, into a held scene whose entities stay inactive; once
/// every stage has run the load is ready (progress 0.9) and waits until activation is allowed.
/// Activation, at the deferred step of a later frame, unloads the other scenes and wakes the new
/// one at once (progress 1, done). Owned jointly by the world and whoever asked for it.
class SceneLoad {
  public:
    /// Reported once every stage has run and the scene waits for activation.
    static constexpr float kReadyProgress = 0.9f;

    SceneLoad(std::string sceneName, int stageCount)
        : sceneName_(std::move(sceneName)), stageCount_(stageCount) {}

    const std::string& SceneName() const { return sceneName_; }
    /// 0 to 0.9 while the stages run (the share of stages done × 0.9); 1 once activated.
    float Progress() const;
    /// True once the scene has replaced the old ones, or once the load was abandoned because a
    /// plain load of another scene came first.
    bool IsDone() const { return done_; }
    bool WasAbandoned() const { return abandoned_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    /// While false, a ready load keeps waiting; false at first.
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  private:
    friend class World;

    std::string sceneName_;
    int stageCount_;
    int stagesDone_ = 0;
    bool allowActivation_ = false;
    bool done_ = false;
    bool abandoned_ = false;
    Scene* scene_ = nullptr;  ///< The held scene, once its first stage has run.
};

}  // namespace engine
