/*
 * Records the draws of a frame and later paints them on the CPU into one buffer of 32-bit pixels,
 * which can be shown in a window or read back as an image. BeginFrame applies any size change and
 * starts a new draw list, the draw calls add to it, and EndFrame paints and shows it. painted_
 * counts the draws already in the buffer, so painting can happen early, in the middle of a frame,
 * and go on from there. Textures and cached runs that recorded draws may need are let go only when
 * no unpainted draw is left.
 */
#include "engine/render/RasterRenderDevice.h"

// The browser build draws offscreen only and shows the frame on a canvas
// (web/CanvasRenderDevice): it has no SDL window.
#if !defined(__EMSCRIPTEN__)
#include <SDL.h>
// Selects the window code below; without it OpenWindow and Present just return false and window_
// stays null.
#define QUILL_RASTER_WINDOW 1
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/RasterDrawList.h"
#include "engine/render/RasterTextCache.h"
#include "engine/render/RasterTexture.h"
#include "engine/render/RasterWorkers.h"

namespace engine {

namespace {
constexpr int kDefaultMaxThreads = 4;
/// Bands per painting thread: a few, so that a thread finishing early takes another, but not
/// many, since each band walks the whole draw list and a sprite crossing bands sets up in each.
constexpr int kBandsPerThread = 3;
constexpr int kMinBandRows = 16;
/// Regions of one texture whose runs are kept before they are dropped and made again.
constexpr int kMaxRegionsPerTexture = 4096;
constexpr int kMaxTextureSide = 32767;
/// Scaled copies not drawn for this many frames are dropped, checked every kTrimEvery frames.
constexpr uint64_t kMaxIdleFrames = 120;
constexpr uint64_t kTrimEvery = 60;

// The alpha of `c` is ignored. With alpha 255 the premultiplied and plain channels are equal, so
// no scaling is needed.
uint32_t OpaqueColor(Color c) {
    return 0xFF000000u | static_cast<uint32_t>(Color::ToByte(c.r)) << 16 |
           static_cast<uint32_t>(Color::ToByte(c.g)) << 8 | Color::ToByte(c.b);
}

// Divides with rounding to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
// `alpha` must not be 0; the cap at 255 covers a channel larger than its alpha.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}
}  // namespace

RasterRenderDevice::RasterRenderDevice() = default;

// The draw list has to exist before SetSize, which resets it. When the window fails, dropping
// `device` runs the destructor, which undoes whatever part of the window setup succeeded.
std::unique_ptr<RasterRenderDevice> RasterRenderDevice::Create(const RasterRenderOptions& options) {
    if (options.width <= 0 || options.height <= 0 || options.width > RasterDrawList::kMaxSide ||
        options.height > RasterDrawList::kMaxSide) {
        Log::Error(Format("Render: cannot make a {0}x{1} frame", options.width, options.height));
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<RasterRenderDevice> device(new RasterRenderDevice());
    device->draws_ = std::make_unique<RasterDrawList>();
    device->SetThreads(options.threads);
    device->SetSize(options.width, options.height);
    if (options.target == RasterRenderOptions::Target::Window && !device->OpenWindow(options)) return nullptr;
    device->text_ = std::make_unique<RasterTextCache>();
    return device;
}

bool RasterRenderDevice::OpenWindow(const RasterRenderOptions& options) {
#if !defined(QUILL_RASTER_WINDOW)
    (void)options;
    Log::Error("Render: this build has no windows; draw offscreen");
    return false;
#else
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(Format("Render: SDL video did not start: {0}", SDL_GetError()));
        return false;
    }
    // Set only after SDL started, so that the destructor's quit matches exactly one successful
    // init, even if a later step here fails.
    videoStarted_ = true;
    const Uint32 flags = options.resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        Log::Error(Format("Render: cannot create a {0}x{1} window: {2}", options.width, options.height,
                          SDL_GetError()));
        return false;
    }
    if (!SDL_GetWindowSurface(window_)) {
        Log::Error(Format("Render: the window has no surface to draw on: {0}", SDL_GetError()));
        return false;
    }
    FollowWindowSize();
    // The surface may differ in size from what was asked for. No frame is being recorded yet, so
    // the new size is applied at once instead of at the next BeginFrame.
    if (pendingWidth_ != width_ || pendingHeight_ != height_) SetSize(pendingWidth_, pendingHeight_);
    return true;
#endif
}

RasterRenderDevice::~RasterRenderDevice() {
    workers_.reset();
    text_.reset();
#if defined(QUILL_RASTER_WINDOW)
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
#endif
}

void RasterRenderDevice::SetThreads(int threads) {
    if (threads <= 0) {
        const int hardware = static_cast<int>(std::thread::hardware_concurrency());
        // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into
        // 1, and 16 into 4. A positive count from the caller is not limited here.
        threads = std::clamp(hardware, 1, kDefaultMaxThreads);
    }
    workers_.reset();
    workers_ = std::make_unique<RasterWorkers>(threads);
}

int RasterRenderDevice::Threads() const {
    return workers_->Threads();
}

// Drops all recorded draws and the old pixels. The pending size is set too, so BeginFrame does not
// see a difference and resize again.
void RasterRenderDevice::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    pendingWidth_ = width;
    pendingHeight_ = height;
    // Like a window, the frame is opaque; black until the first frame is painted.
    pixels_.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    draws_->Reset(width, height);
    painted_ = 0;
}

// Only notes the request, since draws already recorded belong to the current buffer size. The last
// accepted call before BeginFrame wins; a refused one leaves the earlier request standing.
void RasterRenderDevice::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || width > RasterDrawList::kMaxSide || height > RasterDrawList::kMaxSide) {
        Log::Error(Format("Render: cannot resize the frame to {0}x{1}", width, height));
        return;
    }
    pendingWidth_ = width;
    pendingHeight_ = height;
}

void RasterRenderDevice::FollowWindowSize() {
#if defined(QUILL_RASTER_WINDOW)
    if (!window_) return;
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        // A surface without area is skipped quietly and the frame keeps its size; Resize would log
        // an error for it.
        if (surface->w > 0 && surface->h > 0) Resize(surface->w, surface->h);
    }
#endif
}

// Ids are handed out from 1, so 0 finds nothing.
const RasterTexture* RasterRenderDevice::Find(TextureId texture) const {
    auto found = textures_.find(texture);
    return found == textures_.end() ? nullptr : found->second.get();
}

TextureId RasterRenderDevice::CreateTexture(const Image& pixels) {
    if (pixels.Empty()) {
        Log::Error("Render: cannot create a texture from an empty image");
        return 0;
    }
    if (pixels.Width() > kMaxTextureSide || pixels.Height() > kMaxTextureSide) {
        Log::Error(Format("Render: a {0}x{1} texture is larger than {2} pixels a side", pixels.Width(),
                          pixels.Height(), kMaxTextureSide));
        return 0;
    }
    textures_[nextTexture_] = std::make_unique<RasterTexture>(pixels);
    return nextTexture_++;
}

void RasterRenderDevice::DestroyTexture(TextureId id) {
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    // Must come before the texture is freed or retired, or FreeRetired would call ForgetRegions
    // through a dangling pointer.
    std::erase(overgrown_, found->second.get());
    // With unpainted draws left, the texture is kept alive in retired_; once everything is
    // painted, the erase below frees it at once.
    if (painted_ < draws_->Size()) retired_.push_back(std::move(found->second));
    textures_.erase(found);
}

void RasterRenderDevice::BeginFrame(Color clear) {
    CountFrame();
    FollowWindowSize();
    if (pendingWidth_ != width_ || pendingHeight_ != height_) SetSize(pendingWidth_, pendingHeight_);
    // Draws of a frame that never ended are dropped: the clear covers them.
    draws_->Reset(width_, height_);
    painted_ = 0;
    // The list was just reset, so no draw refers to the retired textures, even if the last frame
    // was never painted.
    FreeRetired();
    // The frame is opaque, as a window's or SdlRenderDevice's offscreen target is.
    draws_->AddClear(OpaqueColor(clear));
}

void RasterRenderDevice::DrawSprite(const SpriteDraw& draw) {
    CountSprite(draw);
    const RasterTexture* texture = Find(draw.texture);
    if (!texture || draw.color.a <= 0) return;
    draws_->AddSprite(*texture, draw);
    // The runs are not dropped here because recorded draws may still use them. The search keeps
    // each texture in the list once.
    if (texture->RegionCount() > kMaxRegionsPerTexture &&
        std::find(overgrown_.begin(), overgrown_.end(), texture) == overgrown_.end()) {
        overgrown_.push_back(texture);
    }
}

void RasterRenderDevice::FillRect(const Rect& rect, Color color) {
    CountRect();
    draws_->AddRect(rect, color);
}

void RasterRenderDevice::DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) {
    CountTriangles();
    if (vertices.size() < 3) return;
    const RasterTexture* image = nullptr;
    // Id 0 means untextured triangles and passes a null image on. An unknown id drops the draw
    // instead of showing it without its texture.
    if (texture != 0) {
        image = Find(texture);
        if (!image) return;
    }
    draws_->AddTriangles(image, vertices);
}

void RasterRenderDevice::DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) {
    CountText();
    const RasterTextCache::Run* run = text_->Get(text, style);
    if (!run) return;
    // Unscaled runs land on whole pixels so that glyphs stay crisp.
    if (run->scale == 1) topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
    auto copy = [&](const RasterTexture& texture, Vec2 at, Color color) {
        SpriteDraw draw;
        draw.source = {0, 0, texture.Width(), texture.Height()};
        draw.dest = {at.x, at.y, texture.Width() * run->scale, texture.Height() * run->scale};
        draw.color = color;
        draws_->AddSprite(texture, draw, false);
    };
    // The outline is recorded first so that the fill is painted over it, shifted by fillOffset on
    // both axes.
    if (run->outline) copy(*run->outline, topLeft, style.outlineColor);
    copy(*run->fill, topLeft + Vec2{run->fillOffset, run->fillOffset}, style.color);
}

Vec2 RasterRenderDevice::MeasureText(std::string_view text, const TextStyle& style) {
    return text_->Measure(text, style);
}

// Paints only draws from painted_ on. If ReadPixels comes after 10 draws, it paints those 10 and
// EndFrame starts at the eleventh; a call with nothing new returns at once.
void RasterRenderDevice::Paint() {
    if (!draws_ || painted_ >= draws_->Size()) return;
    const size_t from = painted_, to = draws_->Size();
    // Each pixel's value depends only on the draws, never on the band, so bands may be cut
    // by the number of threads.
    const int threads = workers_->Threads();
    // With 4 threads, 720 rows give min(12, 45) = 12 bands and 100 rows give min(12, 6) = 6. Under
    // 16 rows the division gives 0, which is raised to 1.
    const int bands =
        threads == 1 ? 1 : std::max(1, std::min(threads * kBandsPerThread, height_ / kMinBandRows));
    workers_->Run(bands, [&](int band) {
        // Multiplying before dividing makes each band end where the next begins: 100 rows in 6
        // bands start with 0 to 16 and 16 to 33, and the last ends at 100.
        const int rowBegin = height_ * band / bands, rowEnd = height_ * (band + 1) / bands;
        draws_->Paint(pixels_.data(), rowBegin, rowEnd, from, to);
    });
    painted_ = to;
    FreeRetired();
}

// Call only when no unpainted draw is left, as after Paint or a reset of the draw list.
void RasterRenderDevice::FreeRetired() {
    retired_.clear();
    for (const RasterTexture* texture : overgrown_) texture->ForgetRegions();
    overgrown_.clear();
}

void RasterRenderDevice::EndFrame() {
    Paint();
    if (window_) Present(window_);
    // Follows Paint because recorded text draws refer to textures held by this cache.
    text_->EndFrame();
    const uint64_t frame = draws_->Frame();
    if (frame % kTrimEvery == 0) {
        for (auto& [id, texture] : textures_) texture->ForgetScaled(frame, kMaxIdleFrames);
    }
}

bool RasterRenderDevice::Present(SDL_Window* window) {
    Paint();
#if !defined(QUILL_RASTER_WINDOW)
    (void)window;
    return false;
#else
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        Log::Error(Format("Render: no window surface to show the frame on: {0}", SDL_GetError()));
        return false;
    }
    // Only the area shared by frame and window is copied, since the window may have been resized
    // after BeginFrame.
    const int w = std::min(surface->w, width_), h = std::min(surface->h, height_);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        Log::Error(Format("Render: cannot lock the window surface: {0}", SDL_GetError()));
        return false;
    }
    const Uint32 format = surface->format->format;
    // The frame is opaque, so its premultiplied pixels are the window's usual 32-bit layout as they stand.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        for (int y = 0; y < h; ++y) {
            // Rows are copied one at a time because the surface's pitch can be larger than its
            // width in bytes.
            std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        pixels_.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(w) * 4);
        }
    } else if (w > 0 && h > 0) {
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width_ * 4, format, surface->pixels,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (SDL_UpdateWindowSurface(window) != 0) {
        Log::Error(Format("Render: cannot show the frame: {0}", SDL_GetError()));
        return false;
    }
    return true;
#endif
}

// Turns the premultiplied pixels into plain RGBA bytes: 0xFF204060 becomes 0x20, 0x40, 0x60, 0xFF.
// Opaque pixels need no division, and alpha 0 must not reach Unpremultiply.
Image RasterRenderDevice::ReadPixels() {
    Paint();
    Image image(width_, height_);
    uint8_t* out = image.Data();
    for (const uint32_t p : pixels_) {
        const uint32_t a = p >> 24;
        const uint32_t r = (p >> 16) & 255u, g = (p >> 8) & 255u, b = p & 255u;
        if (a == 255) {
            out[0] = static_cast<uint8_t>(r);
            out[1] = static_cast<uint8_t>(g);
            out[2] = static_cast<uint8_t>(b);
        } else if (a > 0) {
            out[0] = Unpremultiply(r, a);
            out[1] = Unpremultiply(g, a);
            out[2] = Unpremultiply(b, a);
        }
        out[3] = static_cast<uint8_t>(a);
        out += 4;
    }
    return image;
}

// This is the size in use; a Resize shows here only once BeginFrame has applied it.
Vec2 RasterRenderDevice::OutputSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

int RasterRenderDevice::CachedTextRuns() const {
    return text_->CachedRuns();
}

int RasterRenderDevice::TextRasterizations() const {
    return text_->Rasterizations();
}

}  // namespace engine
