/*
 * Holds what the drawing backends share: a serial number per device, draw counts for the frame and
 * in total, and screenshots built on the backend's ReadPixels.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {
uint64_t g_nextSerial = 1;
}

RenderDevice::RenderDevice() : serial_(g_nextSerial++) {}

bool RenderDevice::SaveScreenshot(const std::string& path) {
    const Image pixels = ReadPixels();
    if (pixels.Empty()) {
        Log::Error(Format("RenderDevice: no pixels to save to '{0}'", path));
        return false;
    }
    return pixels.SavePng(path);
}

// Clears the per-frame counts, so a backend must call it before counting the frame's first draw;
// the totals carry on.
void RenderDevice::CountFrame() {
    frame_ = DrawCounts{};
    frame_.frames = 1;
    ++total_.frames;
}

void RenderDevice::CountSprite(const SpriteDraw& draw) {
    ++frame_.sprites;
    ++total_.sprites;
    if (draw.flash > 0) {
        ++frame_.flashes;
        ++total_.flashes;
    }
}

void RenderDevice::CountRect() {
    ++frame_.rects;
    ++total_.rects;
}

void RenderDevice::CountTriangles() {
    ++frame_.triangleLists;
    ++total_.triangleLists;
}

void RenderDevice::CountText() {
    ++frame_.texts;
    ++total_.texts;
}

}  // namespace engine
