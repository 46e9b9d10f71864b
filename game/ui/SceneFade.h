#pragma once

#include <string>

#include "engine/sequence/Behaviour.h"

namespace engine {
class UiGroup;
class UiRect;
class World;
}  // namespace engine

namespace quill {

/// Changes scenes behind a black curtain: fades the whole screen to black, loads the scene by
/// name, and fades the new scene in. It lives on a persistent entity with a full-screen canvas
/// over every other one, so the curtain stays up while the old scene goes and the new one is
/// built. While a fade runs the curtain takes every press. Fades run on real time.
class SceneFade : public engine::Behaviour {
  public:
    /// Seconds of real time to black, and back.
    static constexpr float kFadeSeconds = 0.3f;
    /// Over every other canvas of the game.
    static constexpr int kSortOrder = 1000;

    /// The world's scene fade, made on first use.
    static SceneFade& Of(engine::World& world);

    /// Fades out, loads `sceneName` (through the hub's scene loader when there is a hub), fades
    /// in. False, and nothing done, while a fade runs or for a name no scene is registered under
    /// (logged as an error).
    bool FadeToScene(const std::string& sceneName);
    bool IsFading() const { return fading_; }
    /// How black the screen is, 0..1.
    float Alpha() const;

  private:
    engine::Sequence Run(std::string sceneName);
    /// Moves the curtain's alpha to `to` over kFadeSeconds.
    engine::Sequence FadeTo(float to);
    void SetAlpha(float alpha);

    engine::UiRect* curtain_ = nullptr;
    engine::UiGroup* group_ = nullptr;
    bool fading_ = false;
};

}  // namespace quill
