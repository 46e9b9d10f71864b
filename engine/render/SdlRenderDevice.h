#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlTextCache;

/// How an SdlRenderDevice is made.
struct SdlRenderOptions {
    enum class Target {
        Window,     ///< a window of its own (any video driver, the dummy one included)
        Offscreen,  ///< a pixel buffer drawn by the software renderer; needs no video driver
    };
    Target target = Target::Window;
    /// Size of the window or the offscreen target, in pixels.
    int width = 1280;
    int height = 720;
    std::string title = "Quill";
    /// Use SDL's software renderer even where an accelerated one exists (offscreen always does).
    bool software = false;
    bool vsync = true;
    bool resizable = true;
};

/// The SDL2 backend: SDL_Renderer over a window (accelerated where the machine has it, software
/// otherwise) or over an offscreen surface for headless screenshots and golden images. Each
/// texture also keeps a white silhouette: a white-flash draw adds it over the sprite, whose own
/// colour is scaled down by the flash, which is exactly a blend of the tinted sprite towards
/// white (see DrawSprite).
class SdlRenderDevice : public RenderDevice {
public:
    /// nullptr and a logged error if SDL cannot provide what `options` ask for.
    static std::unique_ptr<SdlRenderDevice> Create(const SdlRenderOptions& options);
    ~SdlRenderDevice() override;

    TextureId CreateTexture(const Image& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) override;
    void DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void EndFrame() override;
    Image ReadPixels() override;
    Vec2 OutputSize() const override;

    /// The window (nullptr offscreen), for the app's event handling. Owned by the device.
    SDL_Window* Window() const { return window_; }
    /// Whether the renderer is SDL's software one.
    bool IsSoftware() const { return software_; }
    /// Whether the renderer draws on the processor: SDL's software one, or an OpenGL one whose
    /// driver rasterizes in software (Mesa's llvmpipe, softpipe, swrast, as under Xvfb).
    bool DrawsOnCpu() const { return software_ || softwareGl_; }
    /// The text cache, for statistics.
    const SdlTextCache& Text() const { return *text_; }

private:
    /// A texture and its variants. On the software renderer mirrored copies make horizontal
    /// flips (every character walking left) as cheap as plain copies.
    struct Texture {
        SDL_Texture* image = nullptr;
        SDL_Texture* white = nullptr;
        SDL_Texture* mirrored = nullptr;
        SDL_Texture* mirroredWhite = nullptr;
        int width = 0;
        int height = 0;
    };

    SdlRenderDevice() = default;
    bool Open(const SdlRenderOptions& options);
    bool OpenWindow(const SdlRenderOptions& options);
    bool OpenOffscreen(const SdlRenderOptions& options);
    SDL_Texture* Upload(const Image& pixels);
    /// Draws `draw` from the texture (or its silhouette, `white`) modulated by `color`; an
    /// `additive` silhouette adds its colour times its alpha to the frame instead of blending.
    void Copy(const Texture& texture, bool white, const SpriteDraw& draw, Color color, bool additive);
    void CopyRotated(const Texture& texture, SDL_Texture* image, const SpriteDraw& draw, Color color);
    static void Release(Texture& texture);

    bool videoStarted_ = false;
    bool softwareGl_ = false;
    bool software_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextCache> text_;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextTexture_ = 1;
    std::vector<SDL_Vertex> vertexScratch_;
};

}  // namespace engine
