#include "game/scenes/GameplayScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/TextRenderer.h"

namespace quill::game {

void BuildGameplayScene(engine::World& world, engine::Scene& scene) {
    engine::Entity& camera = world.CreateEntity("Main Camera", &scene);
    camera.AddComponent<engine::Camera2D>().SetOrthographicSize(8);
    engine::Entity& floor = world.CreateEntity("Floor", &scene);
    floor.AddComponent<engine::TextRenderer>().SetText("The factory floor opens soon.");
}

}  // namespace quill::game
