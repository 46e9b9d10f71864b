/*
 * Paints frames with a software raster device and copies the finished pixels onto a canvas of the
 * page. Create measures the canvas, builds an offscreen raster device and lets FollowPage settle
 * the frame size and pixel ratio. During a frame the draw calls are counted here and passed on;
 * EndFrame then reads the pixels back and hands them to JavaScript.
 */
#include "engine/render/web/CanvasRenderDevice.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RasterRenderDevice.h"

namespace engine {

namespace {
// The JavaScript below is not C++ to the formatter.
// clang-format off
EM_JS(void, quill_canvas_show, (const char* selector, const uint8_t* rgba, int w, int h), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return;
    if (canvas.width != w || canvas.height != h) {
        // Assigning either dimension clears a canvas, even with an unchanged value, so this
        // happens only on a real change.
        canvas.width = w;
        canvas.height = h;
    }
    const context = canvas.quillContext || (canvas.quillContext = canvas.getContext('2d', {alpha : false}));
    if (!context) return;
    context.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h), 0, 0);
});
// clang-format on

/// The canvas's size on the page in CSS pixels; false when it has none (not on the page).
bool PageSize(const std::string& canvas, double& w, double& h) {
    // The 1 px minimum also keeps FollowPage from dividing by zero for a canvas that is collapsed.
    return emscripten_get_element_css_size(canvas.c_str(), &w, &h) == EMSCRIPTEN_RESULT_SUCCESS && w >= 1 &&
           h >= 1;
}
}  // namespace

CanvasRenderDevice::CanvasRenderDevice(std::string canvas, std::unique_ptr<RasterRenderDevice> raster)
    : canvas_(std::move(canvas)), raster_(std::move(raster)) {}

// Defined here because the header only forward-declares RasterRenderDevice, and unique_ptr needs
// the whole type to delete it.
CanvasRenderDevice::~CanvasRenderDevice() = default;

std::unique_ptr<CanvasRenderDevice> CanvasRenderDevice::Create(const std::string& canvas) {
    double w = 0, h = 0;
    if (!PageSize(canvas, w, h)) {
        Log::Error("Render: no canvas '" + canvas + "' on the page");
        return nullptr;
    }
    RasterRenderOptions options;
    options.target = RasterRenderOptions::Target::Offscreen;
    options.width = static_cast<int>(w);
    options.height = static_cast<int>(h);
    options.threads = 1;  // the page has one thread
    auto raster = RasterRenderDevice::Create(options);
    if (!raster) return nullptr;
    std::unique_ptr<CanvasRenderDevice> device(new CanvasRenderDevice(canvas, std::move(raster)));
    // FollowPage compares against size_, so it must first hold the size the raster was created
    // with.
    device->size_ = Vec2(static_cast<float>(options.width), static_cast<float>(options.height));
    device->FollowPage();
    return device;
}

bool CanvasRenderDevice::FollowPage() {
    double cssW = 0, cssH = 0;
    if (!PageSize(canvas_, cssW, cssH)) return false;
    double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    // The largest ratio that stays within the budget. A 400 x 800 canvas allows about 1.425, so a
    // device ratio of 3 is lowered to that and the frame becomes 570 x 1140, or 649,800 pixels.
    const double budget = std::sqrt(kMaxFramePixels / (cssW * cssH));
    // The floor of 0.25 wins over the budget.
    ratio = std::max(std::min(ratio, budget), 0.25);
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    // Taken from the rounded width so it matches the real frame, and set before the early return
    // because the CSS size can change while the frame size does not.
    pixelRatio_ = static_cast<float>(w / cssW);
    if (static_cast<int>(size_.x) == w && static_cast<int>(size_.y) == h) return false;
    // The raster frame takes the size at its next BeginFrame, the one this frame's layout is for.
    raster_->Resize(w, h);
    size_ = Vec2(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// Ids are the raster device's own and go back to it unchanged in the draw calls.
TextureId CanvasRenderDevice::CreateTexture(const Image& pixels) {
    return raster_->CreateTexture(pixels);
}

void CanvasRenderDevice::DestroyTexture(TextureId texture) {
    raster_->DestroyTexture(texture);
}

void CanvasRenderDevice::BeginFrame(Color clear) {
    CountFrame();
    raster_->BeginFrame(clear);
}

void CanvasRenderDevice::DrawSprite(const SpriteDraw& draw) {
    CountSprite(draw);
    raster_->DrawSprite(draw);
}

void CanvasRenderDevice::FillRect(const Rect& rect, Color color) {
    CountRect();
    raster_->FillRect(rect, color);
}

void CanvasRenderDevice::DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) {
    CountTriangles();
    raster_->DrawTriangles(texture, vertices);
}

void CanvasRenderDevice::DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) {
    CountText();
    raster_->DrawText(text, topLeft, style);
}

Vec2 CanvasRenderDevice::MeasureText(std::string_view text, const TextStyle& style) {
    return raster_->MeasureText(text, style);
}

void CanvasRenderDevice::EndFrame() {
    raster_->EndFrame();
    const Image frame = raster_->ReadPixels();
    // The call is synchronous and putImageData copies the pixels, so `frame` may be freed
    // afterwards. An empty frame is skipped, which leaves the canvas as it was.
    if (!frame.Empty()) quill_canvas_show(canvas_.c_str(), frame.Data(), frame.Width(), frame.Height());
}

Image CanvasRenderDevice::ReadPixels() {
    return raster_->ReadPixels();
}

Vec2 CanvasRenderDevice::OutputSize() const {
    return size_;
}

}  // namespace engine
