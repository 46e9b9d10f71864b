#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill::app::sandbox {

/// Each builds one sandbox scene into `scene` (see `quill --sandbox NAME`).
void BuildSprites(engine::World& world, engine::Scene& scene);
void BuildText(engine::World& world, engine::Scene& scene);
void BuildPhysics(engine::World& world, engine::Scene& scene);
void BuildUi(engine::World& world, engine::Scene& scene);
void BuildAnim(engine::World& world, engine::Scene& scene);
void BuildAudio(engine::World& world, engine::Scene& scene);
void BuildParticles(engine::World& world, engine::Scene& scene);

}  // namespace quill::app::sandbox
