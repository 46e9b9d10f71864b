// UI: parsing a typical label's markup, laying it out, and finding the node under a pointer.
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

#include <benchmark/benchmark.h>

namespace {

// Mixes a sprite tag, two colour spans, a bold span and a line break, so one parse meets several
// kinds of markup.
constexpr const char* kLabel =
    "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> <color=#FDAF2F>12.5K</color> per guest\n"
    "<b>Upgrade</b> to earn <color=#0CC13B>+25%</color> more";

// Computes text metrics by plain arithmetic, so the layout timing includes no font work and does
// not depend on installed fonts.
class FixedMeasurer : public engine::TextMeasurer {
public:
    // Counts bytes, not glyphs, at half the pixel size each: 10 bytes at size 20 measure 100. The
    // unnamed flag has no effect on the width.
    float TextWidth(std::string_view text, float pixelSize, bool) const override {
        return static_cast<float>(text.size()) * pixelSize * 0.5f;
    }
    float LineHeight(float pixelSize) const override { return pixelSize * 1.2f; }
};

void BM_RichTextParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::RichText::Parse(kLabel));
}
BENCHMARK(BM_RichTextParse);

void BM_TextLayoutWrapped(benchmark::State& state) {
    // Parsed once before the loop, so only Build is timed.
    const auto runs = engine::RichText::Parse(kLabel);
    engine::TextLayoutOptions options;
    options.wrapWidth = 300;
    const FixedMeasurer measurer;
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextLayout::Build(runs, options, measurer));
}
BENCHMARK(BM_TextLayoutWrapped);

// A raycast through `range(0)` panels of 10 images each that hits nothing, so every node is tried.
void BM_CanvasRaycast(benchmark::State& state) {
    engine::UiCanvas canvas;
    for (int64_t p = 0; p < state.range(0); ++p) {
        engine::UiRect& panel = canvas.Root().AddChild("Panel");
        panel.SetStretch();
        for (int i = 0; i < 10; ++i) {
            engine::UiRect& node = panel.AddChild("Image");
            // Offsets run from 0 to 450 and repeat in every panel.
            node.SetAnchoredPosition({static_cast<float>(i * 50), 0});
            node.Add<engine::UiImage>();
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(canvas.Raycast({5, 5}));
}
// The largest case has 50 panels and 500 images.
BENCHMARK(BM_CanvasRaycast)->Arg(1)->Arg(10)->Arg(50);

}  // namespace
