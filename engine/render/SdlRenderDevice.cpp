/*
 * Draws sprites, rectangles, triangles and text through an SDL renderer that targets either a
 * window or an offscreen surface. Create opens the target and hands out a device only when every
 * step succeeded. CreateTexture stores several prepared copies of an image under one id, and
 * DrawSprite picks among them through Copy and CopyRotated according to flash, flip, rotation and
 * the kind of renderer. SDL keeps colour modulation and blend mode on the texture between calls,
 * so the drawing methods set what they depend on before each copy. A frame runs from BeginFrame
 * through the draws to EndFrame, which presents it.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/SdlTextCache.h"

namespace engine {

namespace {
// Textures use the window surface's own layout so that the software renderer blits without
// converting; accelerated renderers all take it too.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// 32 bits per pixel without an alpha channel, so the offscreen frame itself holds no transparency.
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_RGB888;

Uint8 Byte(float v) { return Color::ToByte(v); }

// Reverses each row: in an image 4 wide, column 0 lands in column 3 and column 1 in column 2. Rows
// keep their place, so this stands in for a horizontal flip only.
Image Mirror(const Image& image) {
    Image out(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) std::memcpy(out.At(image.Width() - 1 - x, y), image.At(x, y), 4);
    }
    return out;
}

// A failed query counts as not software, which keeps the device on the general SDL drawing path.
bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// An OpenGL renderer over a driver that rasterizes on the processor. SDL calls it accelerated,
/// but it is a software renderer that also waits for a (simulated) vertical blank.
bool IsSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing only the first six characters also accepts SDL's OpenGL ES renderers, whose names
    // start the same way.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // SDL made the renderer's context current; glGetString is looked up rather than linked.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
           text.find("swrast") != std::string::npos || text.find("Software Rasterizer") != std::string::npos;
}
}  // namespace

// On failure the half-opened device is destroyed on return, and its destructor frees whatever had
// been opened by then.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(const SdlRenderOptions& options) {
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice());
    if (!device->Open(options)) return nullptr;
    return device;
}

bool SdlRenderDevice::Open(const SdlRenderOptions& options) {
    const bool ok = options.target == SdlRenderOptions::Target::Window ? OpenWindow(options) : OpenOffscreen(options);
    if (!ok) return false;
    // Decided once here, because CreateTexture and Copy must agree on it: the mirrored textures
    // that Copy uses exist only if this was already set when the texture was made.
    software_ = IsSoftwareRenderer(renderer_);
    softwareGl_ = !software_ && IsSoftwareGl(renderer_);
    // Applies to rectangles, so a FillRect colour with alpha below 1 lets the background through;
    // textures carry their own blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<SdlTextCache>(renderer_);
    return true;
}

bool SdlRenderDevice::OpenWindow(const SdlRenderOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(Format("Render: SDL video did not start: {0}", SDL_GetError()));
        return false;
    }
    // Set as soon as video starts, so that the destructor balances the start even if the window or
    // renderer then fails.
    videoStarted_ = true;
    // With high-DPI allowed, the drawable area may have more pixels than the width and height
    // asked for, which is why OutputSize asks the renderer instead of remembering the options.
    const Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, windowFlags);
    if (!window_) {
        Log::Error(Format("Render: cannot create a {0}x{1} window: {2}", options.width, options.height, SDL_GetError()));
        return false;
    }
    const Uint32 vsync = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    // The software option skips this and leaves renderer_ null, so it takes the same fallback
    // below as a failed accelerated attempt. The fallback does not ask for vsync.
    if (!options.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        // Without a GPU the software renderer draws into the window's own surface; asking SDL
        // not to accelerate that surface keeps the result identical on every such machine.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(Format("Render: no renderer for the window: {0}", SDL_GetError()));
        return false;
    }
    return true;
}

bool SdlRenderDevice::OpenOffscreen(const SdlRenderOptions& options) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, kOffscreenFormat);
    if (!surface_) {
        Log::Error(Format("Render: cannot create a {0}x{1} offscreen target: {2}", options.width, options.height,
                          SDL_GetError()));
        return false;
    }
    // The renderer draws straight into surface_, so the surface has to stay alive for as long as
    // the renderer does.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(Format("Render: no software renderer for the offscreen target: {0}", SDL_GetError()));
        return false;
    }
    return true;
}

// Teardown runs against the order of creation. Destroying an SDL renderer also frees its textures,
// so the sprite textures and the text cache go first, while their handles are still valid; the
// window and surface that the renderer draws to go after it. Each handle is checked because Open
// may have stopped partway.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, texture] : textures_) Release(texture);
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Texture* SdlRenderDevice::Upload(const Image& pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
    if (!texture) {
        Log::Error(Format("Render: cannot create a {0}x{1} texture: {2}", pixels.Width(), pixels.Height(), SDL_GetError()));
        return nullptr;
    }
    // Both formats take 4 bytes per pixel, so the source pitch also fits the converted rows.
    std::vector<uint8_t> converted(static_cast<size_t>(pixels.Pitch()) * pixels.Height());
    SDL_ConvertPixels(pixels.Width(), pixels.Height(), SDL_PIXELFORMAT_RGBA32, pixels.Data(), pixels.Pitch(),
                      kTextureFormat, converted.data(), pixels.Pitch());
    SDL_UpdateTexture(texture, nullptr, converted.data(), pixels.Pitch());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Returns 0 on failure, the id that DrawTriangles reads as "no texture". Either all the copies
// this renderer needs are made, or none is kept.
TextureId SdlRenderDevice::CreateTexture(const Image& pixels) {
    if (pixels.Empty()) {
        Log::Error("Render: cannot create a texture from an empty image");
        return 0;
    }
    // The silhouette is white in every pixel but keeps the alpha, so a flash follows the sprite's
    // shape, soft edges included.
    Image white = pixels;
    for (int y = 0; y < white.Height(); ++y) {
        for (int x = 0; x < white.Width(); ++x) {
            uint8_t* p = white.At(x, y);
            p[0] = p[1] = p[2] = 255;
        }
    }
    Texture texture;
    texture.image = Upload(pixels);
    texture.white = Upload(white);
    texture.width = pixels.Width();
    texture.height = pixels.Height();
    bool ok = texture.image && texture.white;
    // Only the software path of Copy reads the mirrored pair, so other renderers are spared two
    // more textures; there the two stay null.
    if (ok && software_) {
        texture.mirrored = Upload(Mirror(pixels));
        texture.mirroredWhite = Upload(Mirror(white));
        ok = texture.mirrored && texture.mirroredWhite;
    }
    if (!ok) {
        Release(texture);
        return 0;
    }
    textures_[nextTexture_] = texture;
    // Ids count upwards and are not handed out again after DestroyTexture, so an old id finds
    // nothing rather than another image.
    return nextTexture_++;
}

void SdlRenderDevice::Release(Texture& texture) {
    // Skips the null entries, which are normal for a texture that failed partway or has no
    // mirrored pair.
    for (SDL_Texture* t : {texture.image, texture.white, texture.mirrored, texture.mirroredWhite}) {
        if (t) SDL_DestroyTexture(t);
    }
    // Clearing the handles makes a second Release of the same entry harmless.
    texture = Texture{};
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    Release(found->second);
    textures_.erase(found);
}

void SdlRenderDevice::BeginFrame(Color clear) {
    CountFrame();
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(renderer_);
}

// Draws one copy of the sprite or its silhouette by the cheapest route: two triangles for a
// rotated sprite in software, a plain copy when there is no rotation and no flip left to do, and
// SDL's extended copy otherwise.
void SdlRenderDevice::Copy(const Texture& texture, bool white, const SpriteDraw& draw, Color color,
                           bool additive) {
    SDL_Texture* image = white ? texture.white : texture.image;
    // Only silhouettes are ever added, so the sprite textures keep the blend mode they were made with.
    const SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (software_ && draw.rotation != 0) {
        // The rotated route uses the unmirrored silhouette and flips through texture coordinates,
        // so the mode is set on that texture before the mirrored one could be chosen.
        if (white) SDL_SetTextureBlendMode(image, mode);
        CopyRotated(texture, image, draw, color);
        return;
    }
    SDL_Rect src{draw.source.x, draw.source.y, draw.source.width, draw.source.height};
    const SDL_FRect dst{draw.dest.x, draw.dest.y, draw.dest.width, draw.dest.height};
    int flip = (draw.flipX ? SDL_FLIP_HORIZONTAL : 0) | (draw.flipY ? SDL_FLIP_VERTICAL : 0);
    if (software_ && draw.flipX) {
        // The software renderer flips by copying through temporary surfaces; the mirrored
        // texture gives the same pixels with a plain copy.
        image = white ? texture.mirroredWhite : texture.mirrored;
        // The source rectangle moves to its mirrored place: in a texture 64 wide, x 8 with width
        // 16 becomes 64 - 8 - 16 = 40. A vertical flip stays in `flip` and still goes through the
        // extended copy.
        src.x = texture.width - src.x - src.w;
        flip &= ~SDL_FLIP_HORIZONTAL;
    }
    if (white) SDL_SetTextureBlendMode(image, mode);
    // Sprites sharing a texture share its modulation, so it is set for each copy; otherwise the
    // last sprite's tint would carry over.
    SDL_SetTextureColorMod(image, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(image, Byte(color.a));
    if (draw.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, image, &src, &dst);
        return;
    }
    // The pivot is measured from the top left of the destination, in the same units as its size.
    const SDL_FPoint center{draw.pivot.x, draw.pivot.y};
    SDL_RenderCopyExF(renderer_, image, &src, &dst, draw.rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderDevice::CopyRotated(const Texture& texture, SDL_Texture* image, const SpriteDraw& draw, Color color) {
    // SDL's software renderer rotates a copy through temporary surfaces, which costs far more than
    // drawing the quad as two textured triangles.
    const float radians = draw.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 origin{draw.dest.x + draw.pivot.x, draw.dest.y + draw.pivot.y};
    // Texture coordinates run from 0 to 1: source x 16 with width 16 in a texture 64 wide gives u0
    // = 0.25 and u1 = 0.5.
    float u0 = static_cast<float>(draw.source.x) / texture.width;
    float u1 = static_cast<float>(draw.source.x + draw.source.width) / texture.width;
    float v0 = static_cast<float>(draw.source.y) / texture.height;
    float v1 = static_cast<float>(draw.source.y + draw.source.height) / texture.height;
    // Swapping the coordinates flips the picture inside the quad before it turns, while the
    // corners stay where they are.
    if (draw.flipX) std::swap(u0, u1);
    if (draw.flipY) std::swap(v0, v1);
    const SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Turns a corner about the pivot. With y pointing down, positive angles go clockwise, as in
    // SDL's own rotated copy. For a 16x16 sprite with pivot (8, 8) at 90 degrees, the top left has
    // dx = dy = -8 and lands at origin + (8, -8), the top right.
    auto corner = [&](float x, float y, float u, float v) {
        const float dx = x - draw.pivot.x, dy = y - draw.pivot.y;
        return SDL_Vertex{{origin.x + dx * c - dy * s, origin.y + dx * s + dy * c}, tint, {u, v}};
    };
    const float w = draw.dest.width, h = draw.dest.height;
    const SDL_Vertex quad[4] = {corner(0, 0, u0, v0), corner(w, 0, u1, v0), corner(w, h, u1, v1), corner(0, h, u0, v1)};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The tint travels in the vertices here, so modulation left by an earlier Copy is put back to
    // neutral.
    SDL_SetTextureColorMod(image, 255, 255, 255);
    SDL_SetTextureAlphaMod(image, 255);
    SDL_RenderGeometry(renderer_, image, quad, 4, kIndices, 6);
}

// The sprite is counted before the early return, so the count includes draws with an unknown
// texture or no alpha.
void SdlRenderDevice::DrawSprite(const SpriteDraw& draw) {
    CountSprite(draw);
    auto found = textures_.find(draw.texture);
    if (found == textures_.end() || draw.color.a <= 0) return;
    const float flash = draw.flash < 0 ? 0 : draw.flash > 1 ? 1 : draw.flash;
    const Color tint = draw.color;
    // Written as a negation so that a NaN flash, which passes the clamp above unchanged, also
    // draws the plain sprite.
    if (!(flash > 0)) {
        Copy(found->second, false, draw, tint, false);
        return;
    }
    // At full flash the sprite's own colour would be scaled to zero, so one blended silhouette
    // gives the result with a single copy.
    if (flash >= 1) {
        Copy(found->second, true, draw, Color::White().WithAlpha(tint.a), false);
        return;
    }
    // A flash lands the tinted texel t of alpha a at lerp(t, white, flash) over the background
    // b: b * (1 - a) + t * a * (1 - flash) + a * flash. Colour modulation alone cannot reach
    // white, and a silhouette blended over the sprite would cover the background a second time
    // at soft edges. So the sprite is blended with its colour scaled by (1 - flash), giving the
    // first two terms, and the white silhouette is added with colour `flash` and alpha a, which
    // adds the third: the exact blend, at one more copy only while a flash runs.
    const float keep = 1 - flash;
    // Must come before the added silhouette, since blending scales down whatever is already there
    // by (1 - a). Example with flash 0.25, an opaque texel of 0.4 and a white tint: 0.4 * 0.75 =
    // 0.3, then + 0.25 gives 0.55, the same as lerp(0.4, 1, 0.25).
    Copy(found->second, false, draw, Color(tint.r * keep, tint.g * keep, tint.b * keep, tint.a), false);
    Copy(found->second, true, draw, Color(flash, flash, flash, tint.a), true);
}

void SdlRenderDevice::FillRect(const Rect& rect, Color color) {
    CountRect();
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

// Every three vertices form one triangle. Texture 0 draws plain vertex colours, while an id that
// is not found draws nothing.
void SdlRenderDevice::DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) {
    CountTriangles();
    if (vertices.size() < 3) return;
    SDL_Texture* image = nullptr;
    if (texture != 0) {
        auto found = textures_.find(texture);
        if (found == textures_.end()) return;
        image = found->second.image;
        // Sprite draws leave their tint on this same texture; here colour is meant to come from
        // the vertices alone.
        SDL_SetTextureColorMod(image, 255, 255, 255);
        SDL_SetTextureAlphaMod(image, 255);
    }
    // Clearing keeps the capacity, so repeated calls seldom need to allocate.
    vertexScratch_.clear();
    for (const Vertex& v : vertices) {
        vertexScratch_.push_back(SDL_Vertex{{v.position.x, v.position.y},
                                            {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                            {v.uv.x, v.uv.y}});
    }
    // Rounds down to whole triangles: 8 vertices give 8 / 3 * 3 = 6, and the last two are left
    // out.
    const int count = static_cast<int>(vertexScratch_.size() / 3 * 3);
    SDL_RenderGeometry(renderer_, image, vertexScratch_.data(), count, nullptr, 0);
}

void SdlRenderDevice::DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) {
    CountText();
    const SdlTextCache::Run* run = text_->Get(text, style);
    if (!run) return;
    // Unscaled runs land on whole pixels so that glyphs stay crisp.
    if (run->scale == 1) topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
    // The size comes from the texture itself and is then multiplied by the run's scale, so outline
    // and fill may differ in size.
    auto copy = [&](SDL_Texture* texture, Vec2 at, Color color) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
        SDL_SetTextureAlphaMod(texture, Byte(color.a));
        const SDL_FRect dst{at.x, at.y, w * run->scale, h * run->scale};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    };
    // The outline goes first so that the fill covers its middle; fillOffset then shifts the fill
    // from the outline's corner to its place inside it.
    if (run->outline) copy(run->outline, topLeft, style.outlineColor);
    copy(run->fill, topLeft + Vec2{run->fillOffset, run->fillOffset}, style.color);
}

Vec2 SdlRenderDevice::MeasureText(std::string_view text, const TextStyle& style) { return text_->Measure(text, style); }

// The text cache is told of the frame's end only after presenting, when this frame's text has been
// drawn.
void SdlRenderDevice::EndFrame() {
    SDL_RenderPresent(renderer_);
    text_->EndFrame();
}

// Call it before EndFrame, because SDL leaves the back buffer's contents undefined after
// presenting. A zero-sized output or a failed read gives an empty image.
Image SdlRenderDevice::ReadPixels() {
    const Vec2 size = OutputSize();
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    if (image.Empty()) return {};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        Log::Error(Format("Render: cannot read pixels: {0}", SDL_GetError()));
        return {};
    }
    return image;
}

Vec2 SdlRenderDevice::OutputSize() const {
    // Starting from 0 means a failed query reports an empty size, which ReadPixels turns into an
    // empty image.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace engine
