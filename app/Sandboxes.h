#pragma once

#include <string>

namespace engine {
class World;
}

namespace quill::app {

/// Registers every sandbox scene with `world`: small scenes that each show one engine feature and
/// double as manual checks of the backends.
void RegisterSandboxes(engine::World& world);
/// The scene name a sandbox is registered under ("sprites" -> "sandbox/sprites").
std::string SandboxSceneName(const std::string& sandbox);
/// The sandbox names, comma-separated, for messages.
std::string SandboxList();

}  // namespace quill::app
