/*
 * Keeps one table of sandbox names and build functions, from which both the scene registration and
 * the printed list are made, so a new row reaches both.
 */
#include "app/Sandboxes.h"

#include "app/sandbox/SandboxScenes.h"
#include "engine/core/World.h"

namespace quill::app {

namespace {
struct SandboxEntry {
    const char* name;
    void (*build)(engine::World&, engine::Scene&);
};

const SandboxEntry kSandboxes[] = {
    {"sprites", sandbox::BuildSprites},     {"text", sandbox::BuildText},
    {"physics", sandbox::BuildPhysics},     {"ui", sandbox::BuildUi},
    {"anim", sandbox::BuildAnim},           {"audio", sandbox::BuildAudio},
    {"particles", sandbox::BuildParticles},
};
}  // namespace

std::string SandboxSceneName(const std::string& sandbox) {
    return "sandbox/" + sandbox;
}

std::string SandboxList() {
    std::string list;
    // The separator goes in only once the list holds something, so the result starts "sprites,
    // text" with no leading comma.
    for (const SandboxEntry& s : kSandboxes) list += (list.empty() ? "" : ", ") + std::string(s.name);
    return list;
}

void RegisterSandboxes(engine::World& world) {
    for (const SandboxEntry& s : kSandboxes) world.RegisterScene(SandboxSceneName(s.name), s.build);
}

}  // namespace quill::app
