#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Window;

namespace engine {

class RasterDrawList;
class RasterTextCache;
class RasterTexture;
class RasterWorkers;

/// How a RasterRenderDevice is made.
struct RasterRenderOptions {
    enum class Target {
        Offscreen,  ///< pixels in memory only (needs no video driver)
        Window,     ///< a window of its own, shown through its window surface at EndFrame
    };
    Target target = Target::Offscreen;
    /// Size of the frame (offscreen) or of the window at creation, in pixels.
    int width = 1280;
    int height = 720;
    /// Threads that paint a frame, the calling one included; 0 picks min(4, hardware threads).
    int threads = 0;
    std::string title = "Quill";
    bool resizable = true;
};

/// Our own CPU renderer, built for many sprites where there is no GPU: draws are recorded
/// during the frame and painted at EndFrame (or when pixels are read) into a premultiplied
/// frame buffer, split into horizontal bands painted by a small pool of threads. Every pixel is
/// computed from the draws alone, so the bytes are the same whatever the number of threads.
/// Sprites scale nearest-neighbour, skip their transparent runs and copy their opaque ones; a
/// size drawn again is copied from a scaled copy of the region, kept while it is used. Text
/// comes from SDL2_ttf and is sized and measured as SdlRenderDevice does. Call it from one
/// thread; between frames its workers spin for half a millisecond, then sleep.
class RasterRenderDevice : public RenderDevice {
  public:
    /// nullptr and a logged error if the window (or the frame buffer) cannot be made.
    static std::unique_ptr<RasterRenderDevice> Create(const RasterRenderOptions& options = {});
    ~RasterRenderDevice() override;

    TextureId CreateTexture(const Image& pixels) override;
    /// A texture still used by the frame being drawn goes once that frame is painted.
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) override;
    void DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    /// Paints the frame and, with a window, shows it there.
    void EndFrame() override;
    /// Paints what has been drawn so far; the frame buffer keeps its pixels after EndFrame.
    Image ReadPixels() override;
    Vec2 OutputSize() const override;

    /// Copies the last painted pixels into `window` (not owned) through its window surface, the
    /// frame's top-left corner at the window's; false and a logged error when SDL cannot.
    bool Present(SDL_Window* window);
    /// The device's own window (nullptr offscreen), for the app's event handling. Owned by the device.
    SDL_Window* Window() const { return window_; }
    /// Changes the frame size in pixels (a window follows its window surface by itself);
    /// takes effect at the next BeginFrame.
    void Resize(int width, int height);

    /// Threads that paint a frame, the calling one included.
    int Threads() const;
    /// 0 picks min(4, hardware threads); 1 paints on the calling thread only.
    void SetThreads(int threads);

    /// Text runs kept, and rasterizations so far (misses), for statistics and tests.
    int CachedTextRuns() const;
    int TextRasterizations() const;

  private:
    RasterRenderDevice();
    bool OpenWindow(const RasterRenderOptions& options);
    void SetSize(int width, int height);
    /// Paints the draws recorded since the last paint.
    void Paint();
    void FollowWindowSize();
    void FreeRetired();
    const RasterTexture* Find(TextureId texture) const;

    int width_ = 0;
    int height_ = 0;
    int pendingWidth_ = 0;
    int pendingHeight_ = 0;
    std::vector<uint32_t> pixels_;
    std::unique_ptr<RasterDrawList> draws_;
    size_t painted_ = 0;
    std::unique_ptr<RasterWorkers> workers_;
    std::unique_ptr<RasterTextCache> text_;
    std::unordered_map<TextureId, std::unique_ptr<RasterTexture>> textures_;
    /// Textures destroyed while the recorded frame may still use them.
    std::vector<std::unique_ptr<RasterTexture>> retired_;
    /// Textures whose kept region runs have grown past the limit; trimmed once painted.
    std::vector<const RasterTexture*> overgrown_;
    TextureId nextTexture_ = 1;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
