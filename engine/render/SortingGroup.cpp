/*
 * Registers the group with the world's RenderSystem while it is enabled, and takes its
 * tie-breaking index from Renderer at construction.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

SortingGroup::SortingGroup() : creationIndex_(Renderer::NextCreationIndex()) {}

void SortingGroup::OnEnable() { GetWorld().Service<RenderSystem>().AddGroup(*this); }

void SortingGroup::OnDisable() { GetWorld().Service<RenderSystem>().RemoveGroup(*this); }

}  // namespace engine
