#pragma once

#include "engine/sequence/Behaviour.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill {

/// A banner over the level saying that progress will not be saved, when the player's data folder
/// could be read but not written (the store was opened read-only). The game is played from the
/// stored record all the same; the banner stays up for `kSeconds` of real time, then goes.
class ReadOnlyNotice : public engine::Behaviour {
  public:
    static constexpr const char* kText = "Progress will not be saved: the data folder cannot be written.";
    static constexpr float kSeconds = 8.0f;

    /// Builds the banner in `scene` when the world's preference store is read-only; null otherwise.
    static ReadOnlyNotice* BuildIfNeeded(engine::World& world, engine::Scene& scene);

    void Start() override;

  private:
    engine::Sequence HideLater();
};

}  // namespace quill
