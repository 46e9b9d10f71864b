#pragma once

// The render module's public surface in one include: the device interface and its backends, the
// procedural sprite atlas, and the components and world service that draw a scene.

#include "engine/render/Camera2D.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingOrder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
