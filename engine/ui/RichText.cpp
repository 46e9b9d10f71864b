/*
 * Turns markup into a flat list of styled text, sprite and line-break runs. The parser copies
 * plain characters into a pending buffer and stops at tags, newlines and backslashes. A tag is
 * split into views of the markup, then changes a style stack or adds a run; one that is not
 * understood stays in the text as written. Pending text takes its style when it is flushed, so a
 * flush has to come before each style change.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

namespace engine {

namespace {

// Plain range tests do not depend on the locale and accept negative char values, which the
// standard character functions do not.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsKeyChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Folds ASCII letters only; other bytes, such as those of UTF-8 text, must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

/// Whole-string decimal number, e.g. "3", "40", "12.5"; empty on anything else.
std::optional<float> ParseNumber(std::string_view s) {
    // Signs and exponents are refused below, so "-3" and "1e5" are not numbers, while ".5" and
    // "5." are.
    if (s.empty() || s.size() > 32) return std::nullopt;
    bool digit = false;
    bool dot = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    // strtof needs a terminating zero, which a view into the markup does not have.
    const std::string copy(s);
    return std::strtof(copy.c_str(), nullptr);
}

/// A tag's inside, split: its name, the value right after the name (`<color=red>`) and the
/// `key=value` attributes that follow (`<sprite="A" name="B">`).
struct TagParts {
    bool closing = false;
    // The views point into the markup being parsed, so whatever outlives the parse has to be
    // copied out of them.
    std::string_view name;
    std::optional<std::string_view> value;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    bool selfClosing = false;
};

/// Reads a value at `pos`: quoted (either quote) or bare up to a space. Empty on a missing quote
/// or an empty value.
std::optional<std::string_view> ReadValue(std::string_view body, size_t& pos) {
    if (pos >= body.size()) return std::nullopt;
    const char quote = body[pos];
    if (quote == '"' || quote == '\'') {
        const size_t end = body.find(quote, pos + 1);
        if (end == std::string_view::npos) return std::nullopt;
        // Empty quotes give a value that is present but empty, so callers have to check for that
        // themselves.
        const std::string_view value = body.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        return value;
    }
    // A bare value takes everything up to a space, so a slash directly after it is part of the
    // value and does not make the tag self-closing.
    const size_t start = pos;
    while (pos < body.size() && !IsSpace(body[pos])) ++pos;
    if (pos == start) return std::nullopt;
    return body.substr(start, pos - start);
}

// For `sprite="A" name="B"` the name is sprite, the value A, and one attribute maps name to B. The
// name must follow the bracket or slash directly, so "< b>" is no tag.
std::optional<TagParts> SplitTag(std::string_view body) {
    TagParts tag;
    size_t pos = 0;
    if (pos < body.size() && body[pos] == '/') {
        tag.closing = true;
        ++pos;
    }
    const size_t nameStart = pos;
    while (pos < body.size() && IsLetter(body[pos])) ++pos;
    tag.name = body.substr(nameStart, pos - nameStart);
    if (tag.name.empty()) return std::nullopt;
    if (pos < body.size() && body[pos] == '=') {
        ++pos;
        tag.value = ReadValue(body, pos);
        if (!tag.value) return std::nullopt;
    }
    while (pos < body.size()) {
        if (IsSpace(body[pos])) {
            ++pos;
            continue;
        }
        if (body[pos] == '/' && pos + 1 == body.size()) {
            tag.selfClosing = true;
            break;
        }
        const size_t keyStart = pos;
        while (pos < body.size() && IsKeyChar(body[pos])) ++pos;
        // An attribute without "=" rejects the whole tag instead of being skipped.
        if (pos == keyStart || pos >= body.size() || body[pos] != '=') return std::nullopt;
        const std::string_view key = body.substr(keyStart, pos - keyStart);
        ++pos;
        const auto value = ReadValue(body, pos);
        if (!value) return std::nullopt;
        tag.attributes.emplace_back(key, *value);
    }
    return tag;
}

struct SizeState {
    float size = 0.0f;
    float scale = 1.0f;
};

/// The parse in progress: the style stacks and the text gathered since the last style change.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            const size_t special = markup.find_first_of("<\n\r\\", i);
            if (special == std::string_view::npos) {
                pending_.append(markup.substr(i));
                break;
            }
            pending_.append(markup.substr(i, special - i));
            i = Special(markup, special);
        }
        // Text after the last tag is still pending here. Styles left open need no closing; they
        // end with the markup.
        Flush();
        // The runs are moved out and the style stacks stay as they are, so each parse needs a
        // fresh Parser.
        return std::move(runs_);
    }

private:
    /// Handles the character at `at`; returns where to continue.
    size_t Special(std::string_view markup, size_t at) {
        // Every path returns a position past `at`, which is what keeps the loop in `Run` moving
        // forward.
        const char c = markup[at];
        if (c == '\n') {
            LineBreak();
            return at + 1;
        }
        if (c == '\r') return at + 1;  // "\r\n" breaks once, on the '\n'
        if (c == '\\') {
            // A backslash and the letter n, as two characters, also break the line. Any other
            // backslash is ordinary text.
            if (at + 1 < markup.size() && markup[at + 1] == 'n') {
                LineBreak();
                return at + 2;
            }
            pending_.push_back(c);
            return at + 1;
        }
        // '<': a tag runs to the next '>' unless another '<' comes first.
        const size_t close = markup.find_first_of("<>", at + 1);
        // In "a < b <b>c" the first bracket meets another "<" and stays text, while the second
        // opens a tag. Quotes are not considered here, so a ">" inside a quoted value ends the tag
        // too.
        if (close != std::string_view::npos && markup[close] == '>' &&
            ApplyTag(markup.substr(at + 1, close - at - 1))) {
            return close + 1;
        }
        // Only the bracket itself is taken as text. Scanning resumes right after it, so line
        // breaks inside a rejected tag still work.
        pending_.push_back('<');
        return at + 1;
    }

    // False means the tag will be shown as text, so the handlers check everything before they
    // flush or change a stack.
    bool ApplyTag(std::string_view body) {
        const auto tag = SplitTag(body);
        if (!tag) return false;
        return tag->closing ? Close(*tag) : Open(*tag);
    }

    bool Open(const TagParts& tag) {
        const bool bare = !tag.value && tag.attributes.empty();
        // Comes before the self-closing test, so `<br/>` works while `<b/>` stays text.
        if (EqualsNoCase(tag.name, "br") && bare) {
            LineBreak();
            return true;
        }
        if (tag.selfClosing) return false;
        if (EqualsNoCase(tag.name, "b") && bare) {
            Flush();
            // A depth rather than a flag: in `<b><b>x</b>y</b>` the y is still bold.
            ++boldDepth_;
            return true;
        }
        if (EqualsNoCase(tag.name, "color")) return OpenColour(tag);
        if (EqualsNoCase(tag.name, "size")) return OpenSize(tag);
        if (EqualsNoCase(tag.name, "sprite")) return Sprite(tag);
        return false;
    }

    bool Close(const TagParts& tag) {
        if (tag.value || !tag.attributes.empty() || tag.selfClosing) return false;
        // Each kind of style closes on its own, so tags may overlap: in
        // `<b><color=red>x</b>y</color>` the y is red but not bold. A closing tag with nothing
        // open falls through and stays text.
        if (EqualsNoCase(tag.name, "color") && !colours_.empty()) {
            Flush();
            colours_.pop_back();
            return true;
        }
        if (EqualsNoCase(tag.name, "b") && boldDepth_ > 0) {
            Flush();
            --boldDepth_;
            return true;
        }
        if (EqualsNoCase(tag.name, "size") && !sizes_.empty()) {
            Flush();
            sizes_.pop_back();
            return true;
        }
        return false;
    }

    bool OpenColour(const TagParts& tag) {
        if (!tag.value || !tag.attributes.empty()) return false;
        std::optional<Color> colour;
        if (!tag.value->empty() && tag.value->front() == '#') {
            colour = Color::FromHex(*tag.value);
        } else {
            colour = RichText::NamedColour(*tag.value);
        }
        if (!colour) return false;
        Flush();
        colours_.push_back(*colour);
        return true;
    }

    bool OpenSize(const TagParts& tag) {
        if (!tag.value || !tag.attributes.empty()) return false;
        std::string_view text = *tag.value;
        const bool percent = !text.empty() && text.back() == '%';
        if (percent) text.remove_suffix(1);
        // "40px" becomes "40". A lone "px" keeps its letters and fails as a number.
        if (!percent && text.size() > 2 && EqualsNoCase(text.substr(text.size() - 2), "px")) {
            text.remove_suffix(2);
        }
        const auto number = ParseNumber(text);
        if (!number || *number <= 0.0f) return false;
        Flush();
        // Starting from the enclosing entry lets a percentage keep an outer absolute size: 50%
        // inside 40 gives size 40 with scale 0.5. Percentages replace one another rather than
        // multiply, so 50% inside 50% is still 0.5, and an absolute size sets the scale back to 1.
        SizeState next = sizes_.empty() ? SizeState{} : sizes_.back();
        if (percent) {
            next.scale = *number / 100.0f;
        } else {
            next = {*number, 1.0f};
        }
        sizes_.push_back(next);
        return true;
    }

    bool Sprite(const TagParts& tag) {
        std::string asset(RichText::kDefaultSpriteAsset);
        std::optional<std::string_view> name;
        std::optional<std::string_view> index;
        if (tag.value) {
            // A whole number is an index into the default asset, as in `<sprite=3>`; anything else
            // names the asset.
            if (ParseNumber(*tag.value) && tag.value->find('.') == std::string_view::npos) {
                index = tag.value;
            } else {
                asset = std::string(*tag.value);
            }
        }
        for (const auto& [key, value] : tag.attributes) {
            if (EqualsNoCase(key, "name")) {
                name = value;
            } else if (EqualsNoCase(key, "index")) {
                if (!ParseNumber(value) || value.find('.') != std::string_view::npos) return false;
                // An index attribute replaces one given as the tag's value.
                index = value;
            }
            // Other attributes (tint, colour) do not change what is drawn here.
        }
        if (!name && !index) return false;
        if (asset.empty() || (name && name->empty())) return false;
        // Puts the text before the sprite into the list first, so the order is kept.
        Flush();
        TextRun run = Styled(TextRunKind::Sprite);
        // A name wins over an index. Asset A with index 3 gives "A_3", with the digits used as
        // written. This has to be built before `asset` is moved from below.
        run.spriteName = name ? std::string(*name) : asset + "_" + std::string(*index);
        run.spriteAsset = std::move(asset);
        runs_.push_back(std::move(run));
        return true;
    }

    // The break carries no style and leaves the stacks alone, so open styles continue on the next
    // line.
    void LineBreak() {
        Flush();
        TextRun run;
        run.kind = TextRunKind::LineBreak;
        runs_.push_back(std::move(run));
    }

    TextRun Styled(TextRunKind kind) const {
        TextRun run;
        run.kind = kind;
        // Only the innermost colour and size count; with none open, the run keeps its defaults.
        if (!colours_.empty()) run.colour = colours_.back();
        run.bold = boldDepth_ > 0;
        if (!sizes_.empty()) {
            run.size = sizes_.back().size;
            run.sizeScale = sizes_.back().scale;
        }
        return run;
    }

    void Flush() {
        if (pending_.empty()) return;
        TextRun run = Styled(TextRunKind::Text);
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            // Joins text whose style did not really change: "a<b></b>c" ends as one run "ac". A
            // sprite or line break in between prevents the join.
            if (last.kind == TextRunKind::Text && last.colour == run.colour && last.bold == run.bold &&
                last.size == run.size && last.sizeScale == run.sizeScale) {
                last.text += pending_;
                pending_.clear();
                return;
            }
        }
        run.text = std::move(pending_);
        // A moved-from string may hold anything, so it is emptied before more text is gathered.
        pending_.clear();
        runs_.push_back(std::move(run));
    }

    std::vector<TextRun> runs_;
    std::string pending_;
    std::vector<Color> colours_;
    std::vector<SizeState> sizes_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) {
    Parser parser;
    return parser.Run(markup);
}

// Sprites leave nothing behind, while rejected tags remain because the parser already turned them
// into text.
std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    for (const TextRun& run : Parse(markup)) {
        if (run.kind == TextRunKind::Text) out += run.text;
        if (run.kind == TextRunKind::LineBreak) out += '\n';
    }
    return out;
}

std::optional<Color> RichText::NamedColour(std::string_view name) {
    struct Named {
        std::string_view name;
        Color colour;
    };
    static constexpr Named kNamed[] = {
        {"red", Color(1, 0, 0)},       {"green", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},      {"white", Color(1, 1, 1)},
        {"black", Color(0, 0, 0)},     {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.5f, 0)},
    };
    // Matters for quoted values such as " red ", since a bare value cannot contain spaces.
    name = TrimSpaces(name);
    for (const Named& entry : kNamed) {
        if (EqualsNoCase(entry.name, name)) return entry.colour;
    }
    return std::nullopt;
}

}  // namespace engine
