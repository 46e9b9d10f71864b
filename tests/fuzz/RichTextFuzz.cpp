// Label markup (engine/ui/RichText): colour, bold, size and sprite tags, line breaks. The input
// is a label's text. It is parsed, stripped and laid out unwrapped and wrapped, and the parse must
// keep its promises: no empty text runs, adjacent text runs differ in style, and only text runs
// carry text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

/// Half an em per byte, lines 1.2 em: the layout's arithmetic without a font.
class ByteMeasurer final : public engine::TextMeasurer {
  public:
    float TextWidth(std::string_view text, float pixelSize, bool bold) const override {
        return static_cast<float>(text.size()) * pixelSize * (bold ? 0.55f : 0.5f);
    }
    float LineHeight(float pixelSize) const override { return pixelSize * 1.2f; }
    float SpriteAspect(std::string_view spriteName) const override {
        return spriteName.size() % 2 == 0 ? 1.0f : 2.0f;
    }
};

bool SameStyle(const engine::TextRun& a, const engine::TextRun& b) {
    return a.colour == b.colour && a.bold == b.bold && a.size == b.size && a.sizeScale == b.sizeScale;
}

void CheckRuns(const std::vector<engine::TextRun>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const engine::TextRun& run = runs[i];
        if (run.kind == engine::TextRunKind::Text) {
            if (run.text.empty()) std::abort();
            if (i > 0 && runs[i - 1].kind == engine::TextRunKind::Text && SameStyle(runs[i - 1], run))
                std::abort();
        } else if (!run.text.empty()) {
            std::abort();
        }
        if (run.kind == engine::TextRunKind::Sprite && run.spriteName.empty()) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup = quill::fuzz::AsText(data, size);
    const std::vector<engine::TextRun> runs = engine::RichText::Parse(markup);
    CheckRuns(runs);
    (void)engine::RichText::StripTags(markup);

    static const ByteMeasurer measurer;
    engine::TextLayoutOptions options;
    options.pixelSize = 24;
    options.unitScale = 2;
    options.boxSize = {300, 200};
    for (const auto align : {engine::TextAlign::UpperLeft, engine::TextAlign::MiddleCenter}) {
        for (const float wrap : {0.0f, 120.0f}) {
            options.align = align;
            options.wrapWidth = wrap;
            (void)engine::TextLayout::Build(runs, options, measurer);
        }
    }
    return 0;
}
