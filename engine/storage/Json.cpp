#include "engine/storage/Json.h"

#include "engine/core/StringFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::json_detail {

using Document = nlohmann::ordered_json;

namespace {

Document& Node(void* node) {
    return *static_cast<Document*>(node);
}
const Document& Node(const void* node) {
    return *static_cast<const Document*>(node);
}

// An ordered object's members in order; its map is a vector underneath, so indexing is direct.
const Document::object_t& Members(const Document& object) {
    return object.get_ref<const Document::object_t&>();
}

// The shortest decimal text that reads back as the same float, held as a double. Writing the
// float widened to double would be exact too, but as 0.10000000149011612 rather than 0.1.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double shortest = std::strtod(text, nullptr);
        if (static_cast<float>(shortest) == value) return shortest;
    }
    return static_cast<double>(value);  // 9 significant digits always read back exactly
}

// Records where parsing stopped. Used only once text has failed to parse, to name the place:
// parsing with exceptions would give the same message, but the engine must build without them.
struct ErrorFinder : nlohmann::json_sax<Document> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        position = at;
        return false;
    }

    std::string message;
    std::size_t position = 0;
};

// "line 3, column 7" of the byte at `offset` (counted from 0) of `text`.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return Format("line {0}, column {1}", line, column);
}

// The library's message without its own wording around it, which says nothing to a reader of
// the log: "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..."
// becomes "line 1, column 5: syntax error ...", and a message that carries no place, such as
// "[json.exception.out_of_range.406] number overflow parsing '1e400'", gets one.
std::string DescribeParseError(std::string_view text) {
    ErrorFinder finder;
    Document::sax_parse(text, &finder);
    if (finder.message.empty()) return "not valid JSON";
    std::string message = finder.message;
    if (message.rfind("[json.exception.", 0) == 0) {
        const std::size_t end = message.find("] ");
        message.erase(0, end == std::string::npos ? message.size() : end + 2);
    }
    for (const std::string marker : {"parse error at ", "parse error: "}) {
        if (message.rfind(marker, 0) == 0) message.erase(0, marker.size());
    }
    if (message.rfind("line ", 0) != 0) {
        // The library counts the byte that stopped it as read.
        message = LineAndColumn(text, finder.position == 0 ? 0 : finder.position - 1) + ": " + message;
    }
    return message;
}

// A number as a designer wrote it: whole numbers in full, others in at most six digits.
std::string NumberText(double value) {
    char text[32];
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.6g", value);
    }
    return text;
}

}  // namespace

// --- Out ---

void Out::Bool(bool value) {
    Node(node_) = value;
}
void Out::Int(std::int64_t value) {
    Node(node_) = value;
}
void Out::UInt(std::uint64_t value) {
    Node(node_) = value;
}
void Out::Float(float value) {
    Node(node_) = ShortestDouble(value);
}
void Out::Double(double value) {
    Node(node_) = value;
}
void Out::String(std::string_view value) {
    Node(node_) = std::string(value);
}
void Out::BeginObject() {
    Node(node_) = Document::object();
}
void Out::BeginArray() {
    Node(node_) = Document::array();
}

Out Out::Member(std::string_view key) {
    Document& object = Node(node_);
    assert(object.is_object());
    return Out(&object[std::string(key)]);
}

Out Out::Append() {
    Document& array = Node(node_);
    assert(array.is_array());
    array.push_back(nullptr);
    return Out(&array.back());
}

// --- In ---

bool In::IsObject() const {
    return Node(node_).is_object();
}
bool In::IsArray() const {
    return Node(node_).is_array();
}

bool In::Member(std::string_view key, In& child) const {
    const Document& object = Node(node_);
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    child = In(&*it);
    return true;
}

std::size_t In::Size() const {
    const Document& node = Node(node_);
    return node.is_array() || node.is_object() ? node.size() : 0;
}

In In::At(std::size_t index) const {
    const Document& node = Node(node_);
    assert(index < Size());
    if (node.is_object()) return In(&(Members(node).begin() + static_cast<std::ptrdiff_t>(index))->second);
    return In(&node[index]);
}

std::string_view In::KeyAt(std::size_t index) const {
    const Document& node = Node(node_);
    assert(node.is_object() && index < node.size());
    return (Members(node).begin() + static_cast<std::ptrdiff_t>(index))->first;
}

bool In::GetBool(bool& value) const {
    const Document& node = Node(node_);
    if (!node.is_boolean()) return false;
    value = node.get<bool>();
    return true;
}

bool In::GetInt(std::int64_t& value) const {
    const Document& node = Node(node_);
    if (node.is_number_integer() && !node.is_number_unsigned()) {
        value = node.get<std::int64_t>();
        return true;
    }
    if (node.is_number_unsigned()) {
        const auto n = node.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        value = static_cast<std::int64_t>(n);
        return true;
    }
    if (node.is_number_float()) {
        const double d = node.get<double>();
        // -2^63 is exact as a double; 2^63 is the first value past the range.
        if (std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
        value = static_cast<std::int64_t>(d);
        return true;
    }
    return false;
}

bool In::GetUInt(std::uint64_t& value) const {
    const Document& node = Node(node_);
    if (node.is_number_unsigned()) {
        value = node.get<std::uint64_t>();
        return true;
    }
    if (node.is_number_integer()) return false;  // a negative integer
    if (node.is_number_float()) {
        const double d = node.get<double>();
        if (std::trunc(d) != d || d < 0.0 || d >= 18446744073709551616.0) return false;
        value = static_cast<std::uint64_t>(d);
        return true;
    }
    return false;
}

bool In::GetDouble(double& value) const {
    const Document& node = Node(node_);
    if (!node.is_number()) return false;
    value = node.get<double>();
    return true;
}

bool In::GetString(std::string& value) const {
    const Document& node = Node(node_);
    if (!node.is_string()) return false;
    value = node.get_ref<const std::string&>();
    return true;
}

const char* In::TypeName() const {
    return Node(node_).type_name();
}

// --- ReadContext ---

void ReadContext::Expected(const char* what, In found) {
    Fail(Format("expected {0}, got {1}", what, found.TypeName()));
}

void ReadContext::OutOfRange(double value, const JsonRange& range) {
    Fail(Format("{0} is out of range ({1})", NumberText(value), range.Describe()));
}

void ReadContext::Fail(std::string_view message) {
    if (Failed()) return;  // the first error is the one worth reading
    error_ = path_.empty() ? Format("top level: {0}", message) : Format("field {0}: {1}", path_, message);
}

ReadContext::Step::Step(ReadContext& context, std::string_view key)
    : context_(context), length_(context.path_.size()) {
    if (!context_.path_.empty()) context_.path_ += '.';
    context_.path_ += key;
}

ReadContext::Step::Step(ReadContext& context, std::size_t index)
    : context_(context), length_(context.path_.size()) {
    context_.path_ += Format("[{0}]", index);
}

// --- Documents ---

bool FitsFloat(double number) {
    // Halfway between FLT_MAX and the next power of two; from there a float rounds to infinity.
    constexpr double kLimit = 0x1.ffffffp+127;
    return std::isnan(number) || (number < kLimit && number > -kLimit);
}

std::string WriteDocument(WriteThunk write, const void* value, int indent) {
    Document document;
    write(Out(&document), value);
    // Text from the game may hold bytes that are not UTF-8; they become U+FFFD rather than an error.
    return document.dump(indent, ' ', false, Document::error_handler_t::replace);
}

JsonResult ReadDocument(std::string_view text, ReadThunk read, void* value) {
    const Document document = Document::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return {false, DescribeParseError(text)};
    ReadContext context;
    read(In(&document), value, context);
    if (context.Failed()) return {false, context.Error()};
    return {};
}

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::error_code ignored;
        const bool exists = std::filesystem::exists(file, ignored);
        error = Format("{0}: cannot open: {1}", file.string(),
                       exists ? "the file cannot be read" : "no such file");
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        error = Format("{0}: cannot read", file.string());
        return false;
    }
    text = std::move(content).str();
    return true;
}

}  // namespace engine::json_detail

namespace engine {

std::string JsonRange::Describe() const {
    if (aboveMin)
        return Format("above {0}, at most {1}", json_detail::NumberText(min), json_detail::NumberText(max));
    return Format("{0} to {1}", json_detail::NumberText(min), json_detail::NumberText(max));
}

std::string Json::DescribeSyntaxError(std::string_view text) {
    return json_detail::DescribeParseError(text);
}

}  // namespace engine
