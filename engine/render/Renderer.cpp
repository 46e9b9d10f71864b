/*
 * Gives each renderer the next number of one shared sequence when it is made, and lists it with
 * its world's render system from enable to disable.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
uint64_t g_nextCreationIndex = 1;
}

uint64_t Renderer::NextCreationIndex() { return g_nextCreationIndex++; }

Renderer::Renderer() : creationIndex_(NextCreationIndex()) {}

Renderer::~Renderer() = default;

void Renderer::OnEnable() { GetWorld().Service<RenderSystem>().Add(*this); }

void Renderer::OnDisable() { GetWorld().Service<RenderSystem>().Remove(*this); }

}  // namespace engine
