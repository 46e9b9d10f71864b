/*
 * Places styled runs on lines, then aligns the finished lines in a second step. Text is cut at
 * blanks into pieces that gather into a word, which may span several runs and sprites; only a
 * blank, a line break or the end of the input commits it. Committing decides whether to wrap and
 * turns the pieces into items with x counted from the line's start. Finish, which needs the sizes
 * of all lines, then shifts the items into the box.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Both are single ASCII bytes, which never occur inside a multi-byte UTF-8 character, so splitting
// at them keeps characters whole.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// A piece of the word being gathered: a stretch of one run's text, or a sprite.
struct Atom {
    size_t run = 0;
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    float height = 0.0f;
};

// Its items run from firstItem up to the next line's firstItem, so an empty line shares that index
// with the line after it.
struct Line {
    size_t firstItem = 0;
    float width = 0.0f;
    float height = 0.0f;
};

/// Item positions during placement: x on the line, the run range for merging.
struct Placed {
    size_t run = 0;
    size_t begin = 0;
    size_t end = 0;
};

// Serves one Build call: the state is not reset and the result is moved out. It holds references,
// so the runs, options and measurer must outlive it.
class Builder {
public:
    Builder(const std::vector<TextRun>& runs, const TextLayoutOptions& options, const TextMeasurer& measurer)
        : runs_(runs), options_(options), measurer_(measurer) {}

    TextLayoutResult Build() {
        StartLine();
        for (size_t i = 0; i < runs_.size(); ++i) AddRun(i);
        CommitWord();
        EndLine();
        Finish();
        return std::move(result_);
    }

private:
    float PixelSize(const TextRun& run) const {
        // With a unit scale of 2, a run of size 24 at 150% gives 24 * 2 * 1.5 = 72 pixels. The
        // label's own size is already in pixels and skips the unit scale.
        const float base = run.size > 0.0f ? run.size * options_.unitScale : options_.pixelSize;
        return base * run.sizeScale;
    }

    void AddRun(size_t index) {
        const TextRun& run = runs_[index];
        switch (run.kind) {
            case TextRunKind::LineBreak:
                CommitWord();
                EndLine();
                StartLine();
                // Blanks before an explicit break must not indent the next line.
                pendingSpace_ = 0.0f;
                return;
            case TextRunKind::Sprite: {
                const float height = measurer_.LineHeight(PixelSize(run));
                // A sprite joins the current word like a letter, so no wrap can fall between it
                // and text that touches it.
                word_.push_back({index, 0, 0, height * measurer_.SpriteAspect(run.spriteName), height});
                return;
            }
            case TextRunKind::Text:
                AddText(index);
                return;
        }
    }

    void AddText(size_t index) {
        const TextRun& run = runs_[index];
        const float size = PixelSize(run);
        const std::string_view text = run.text;
        size_t i = 0;
        while (i < text.size()) {
            const bool blank = IsBlank(text[i]);
            size_t end = i;
            while (end < text.size() && IsBlank(text[end]) == blank) ++end;
            const float width = measurer_.TextWidth(text.substr(i, end - i), size, run.bold);
            if (blank) {
                CommitWord();
                pendingSpace_ += width;
            } else {
                word_.push_back({index, i, end, width, measurer_.LineHeight(size)});
            }
            i = end;
        }
    }

    void CommitWord() {
        // With no word waiting, the pending space is kept, so blanks from neighbouring runs add
        // up.
        if (word_.empty()) return;
        float wordWidth = 0.0f;
        for (const Atom& atom : word_) wordWidth += atom.width;
        // At wrap width 100, x 60, a space of 10 and a word of 40 make 110, so the word moves to
        // the next line at x 0. A line without content never wraps, which lets an overlong word
        // stand there whole.
        const bool wraps = options_.wrapWidth > 0.0f && lineHasContent_ &&
                           x_ + pendingSpace_ + wordWidth > options_.wrapWidth;
        if (wraps) {
            EndLine();
            StartLine();
            pendingSpace_ = 0.0f;
        }
        x_ += pendingSpace_;
        pendingSpace_ = 0.0f;
        for (const Atom& atom : word_) Place(atom);
        word_.clear();
    }

    void Place(const Atom& atom) {
        const TextRun& run = runs_[atom.run];
        lineHasContent_ = true;
        line_.height = std::max(line_.height, atom.height);
        // The firstItem check keeps a wrapped word from joining an item on the line above when
        // both come from one run.
        const bool merge = run.kind == TextRunKind::Text && result_.items.size() > line_.firstItem &&
                           placed_.back().run == atom.run;
        if (merge) {
            TextLayoutItem& item = result_.items.back();
            placed_.back().end = atom.end;
            // Cutting from the item's first byte to the new end brings back the blanks between
            // words. At 10 pixels per character, "ab" then "cd" becomes "ab cd", 30 + 20 - 0 = 50
            // wide.
            item.text = run.text.substr(placed_.back().begin, atom.end - placed_.back().begin);
            item.box.width = x_ + atom.width - item.box.x;
        } else {
            TextLayoutItem item;
            item.kind = run.kind;
            item.text = run.kind == TextRunKind::Sprite ? run.spriteName : run.text.substr(atom.begin, atom.end - atom.begin);
            item.box = {x_, 0.0f, atom.width, atom.height};
            item.pixelSize = PixelSize(run);
            item.bold = run.bold;
            item.colour = run.colour;
            item.line = static_cast<int>(lines_.size());
            result_.items.push_back(std::move(item));
            placed_.push_back({atom.run, atom.begin, atom.end});
        }
        x_ += atom.width;
        // Blanks still pending are not counted, so trailing ones do not affect alignment.
        line_.width = x_;
    }

    void StartLine() {
        line_ = {result_.items.size(), 0.0f, 0.0f};
        x_ = 0.0f;
        lineHasContent_ = false;
    }

    void EndLine() {
        // An empty line takes the label's own line height, so repeated breaks leave a gap, and an
        // empty run list still gives one line.
        if (line_.height <= 0.0f) line_.height = measurer_.LineHeight(options_.pixelSize);
        lines_.push_back(line_);
    }

    /// Lines stack downwards; alignment shifts each line and the block as a whole.
    void Finish() {
        float total = 0.0f;
        float widest = 0.0f;
        for (const Line& line : lines_) {
            total += line.height;
            widest = std::max(widest, line.width);
        }
        const float blockTop = (options_.boxSize.y - total) * VerticalShare(options_.align);
        float top = blockTop;
        for (size_t l = 0; l < lines_.size(); ++l) {
            const Line& line = lines_[l];
            const size_t end = l + 1 < lines_.size() ? lines_[l + 1].firstItem : result_.items.size();
            // A line wider than the box makes the free width negative, so centred text overflows
            // equally on both sides.
            const float left = (options_.boxSize.x - line.width) * HorizontalShare(options_.align);
            for (size_t i = line.firstItem; i < end; ++i) {
                Rect& box = result_.items[i].box;
                box.x += left;
                // Items share the line's bottom edge: a 20-pixel item in a 40-pixel line starts 20
                // below the line's top.
                box.y = top + line.height - box.height;
            }
            top += line.height;
        }
        result_.size = {widest, total};
        result_.lineCount = static_cast<int>(lines_.size());
    }

    const std::vector<TextRun>& runs_;
    const TextLayoutOptions& options_;
    const TextMeasurer& measurer_;
    TextLayoutResult result_;
    std::vector<Placed> placed_;
    std::vector<Atom> word_;
    std::vector<Line> lines_;
    Line line_;
    float x_ = 0.0f;
    float pendingSpace_ = 0.0f;
    bool lineHasContent_ = false;
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                   const TextMeasurer& measurer) {
    Builder builder(runs, options, measurer);
    return builder.Build();
}

}  // namespace engine
