#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The outcome of reading JSON into a value. `error` names the place: "line 3, column 7: ..." for
/// text that is not JSON, "field _List[2]._Money: expected number, got string" for a wrong type.
struct JsonResult {
    bool ok = true;
    std::string error;  // empty when ok

    explicit operator bool() const { return ok; }
};

/// The values a number read from JSON may take: `min` to `max`, both included, or more than `min`
/// when `aboveMin`. Given as a field's third argument,
///     v("_Count", Count_, JsonRange::Between(1, 1000));
/// it is checked on read (on every element of a list of numbers), both on the number as written
/// and on the value the field then holds, and a value outside it fails the read with an error
/// naming the field: "field _Count: 100000000 is out of range (1 to 1000)". Writing ignores it;
/// `Json::CheckRanges` applies it to a record in memory.
struct JsonRange {
    double min = 0;
    double max = 0;
    bool aboveMin = false;

    /// From `min` to `max`, both included.
    static constexpr JsonRange Between(double min, double max) { return {min, max, false}; }
    /// More than `min`, up to `max` included: a time or a size that cannot be 0.
    static constexpr JsonRange Above(double min, double max) { return {min, max, true}; }

    /// False for NaN.
    constexpr bool Contains(double value) const {
        return (aboveMin ? value > min : value >= min) && value <= max;
    }
    /// "1 to 1000", "above 0, at most 60".
    std::string Describe() const;
};

namespace json_detail {

// The JSON library stays behind these two cursors, so that including this header does not pull
// it in. Both point into a document owned by Json::Write or Json::Read for the length of one call.

/// A place to write in a document that is built depth first: a child from `Member` or `Append`
/// must be complete before its parent gains another child (the parent's storage may move).
class Out {
  public:
    explicit Out(void* node) : node_(node) {}
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    void BeginObject();
    Out Member(std::string_view key);
    void BeginArray();
    Out Append();

  private:
    void* node_;
};

/// A place to read in a parsed document. Each getter returns false, leaving `value` alone, when
/// the JSON there is not of the asked kind.
class In {
  public:
    explicit In(const void* node) : node_(node) {}
    bool IsObject() const;
    bool IsArray() const;
    /// Finds `key` in an object.
    bool Member(std::string_view key, In& child) const;
    /// The number of elements of an array or members of an object.
    std::size_t Size() const;
    /// The i-th element of an array, or the value of the i-th member of an object.
    In At(std::size_t index) const;
    std::string_view KeyAt(std::size_t index) const;
    bool GetBool(bool& value) const;
    /// Integers, and numbers with no fractional part (3.0), within range.
    bool GetInt(std::int64_t& value) const;
    bool GetUInt(std::uint64_t& value) const;
    bool GetDouble(double& value) const;
    bool GetString(std::string& value) const;
    /// "object", "array", "string", "number", "boolean" or "null".
    const char* TypeName() const;

  private:
    const void* node_;
};

/// The path to the value being read and the first error met.
class ReadContext {
  public:
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    void Expected(const char* what, In found);
    void OutOfRange(double value, const JsonRange& range);
    void Fail(std::string_view message);

    /// Keeps a step of the path for the length of one nested read.
    class Step {
      public:
        Step(ReadContext& context, std::string_view key);
        Step(ReadContext& context, std::size_t index);
        ~Step() { context_.path_.resize(length_); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        ReadContext& context_;
        std::size_t length_;
    };

  private:
    std::string path_;
    std::string error_;
};

/// True when `number` rounds to a finite float (a little past FLT_MAX still rounds down to it).
bool FitsFloat(double number);

class Writer;
class Reader;

template <class T>
concept Record = requires(T& record, Writer& writer) {
    record.Fields(writer);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
void WriteValue(Out out, const T& value);
template <class T>
void ReadValue(In in, T& value, ReadContext& context);
template <class T>
void ReadInRange(In in, T& value, const JsonRange& range, ReadContext& context);

/// The visitor a record's `Fields` receives when it is written.
class Writer {
  public:
    explicit Writer(Out object) : object_(object) {}
    template <class T>
    void operator()(std::string_view key, const T& field) {
        WriteValue(object_.Member(key), field);
    }
    template <class T>
    void operator()(std::string_view key, const T& field, const JsonRange&) {
        WriteValue(object_.Member(key), field);
    }

  private:
    Out object_;
};

/// The visitor a record's `Fields` receives when it is read. A missing key leaves its field as it was.
class Reader {
  public:
    Reader(In object, ReadContext& context) : object_(object), context_(context) {}
    template <class T>
    void operator()(std::string_view key, T& field) {
        In child(nullptr);
        if (context_.Failed() || !object_.Member(key, child)) return;
        ReadContext::Step step(context_, key);
        ReadValue(child, field, context_);
    }
    template <class T>
    void operator()(std::string_view key, T& field, const JsonRange& range) {
        In child(nullptr);
        if (context_.Failed() || !object_.Member(key, child)) return;
        ReadContext::Step step(context_, key);
        ReadInRange(child, field, range, context_);
    }

  private:
    In object_;
    ReadContext& context_;
};

template <class T>
void WriteValue(Out out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.UInt(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else if constexpr (IsVector<T>::value) {
        out.BeginArray();
        for (const auto& element : value) WriteValue<typename T::value_type>(out.Append(), element);
    } else if constexpr (IsStringMap<T>::value) {
        out.BeginObject();
        for (const auto& [key, element] : value) WriteValue(out.Member(key), element);
    } else if constexpr (Record<T>) {
        out.BeginObject();
        Writer writer(out);
        // Fields serves reading and writing alike, so it cannot be const; writing only reads it.
        const_cast<T&>(value).Fields(writer);
    } else {
        static_assert(kUnsupported<T>, "the JSON mapper does not support this field type");
    }
}

template <class T>
void ReadInteger(In in, T& value, ReadContext& context) {
    if constexpr (std::is_signed_v<T>) {
        std::int64_t n = 0;
        if (!in.GetInt(n)) return context.Expected("integer", in);
        if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) {
            return context.Fail("integer out of range");
        }
        value = static_cast<T>(n);
    } else {
        std::uint64_t n = 0;
        if (!in.GetUInt(n)) return context.Expected("integer of 0 or more", in);
        if (n > std::numeric_limits<T>::max()) return context.Fail("integer out of range");
        value = static_cast<T>(n);
    }
}

/// Reads an array into a vector, each element through `readElement(In, element&, ReadContext&)`.
template <class T, class ReadElement>
void ReadList(In in, T& value, ReadContext& context, ReadElement readElement) {
    if (!in.IsArray()) return context.Expected("array", in);
    T elements;
    elements.reserve(in.Size());
    for (std::size_t i = 0; i < in.Size() && !context.Failed(); ++i) {
        typename T::value_type element{};
        ReadContext::Step step(context, i);
        readElement(in.At(i), element, context);
        elements.push_back(std::move(element));
    }
    value = std::move(elements);
}

template <class T>
void ReadValue(In in, T& value, ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.GetBool(value)) context.Expected("true or false", in);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadInteger(in, raw, context);
        if (!context.Failed()) value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(in, value, context);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        double number = 0.0;
        if (!in.GetDouble(number)) return context.Expected("number", in);
        if constexpr (std::is_same_v<T, float>) {
            if (!FitsFloat(number)) return context.Fail("number out of range");
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.GetString(value)) context.Expected("string", in);
    } else if constexpr (IsVector<T>::value) {
        ReadList(in, value, context,
                 [](In element, auto& out, ReadContext& c) { ReadValue(element, out, c); });
    } else if constexpr (IsStringMap<T>::value) {
        if (!in.IsObject()) return context.Expected("object", in);
        T elements;
        for (std::size_t i = 0; i < in.Size() && !context.Failed(); ++i) {
            typename T::mapped_type element{};
            ReadContext::Step step(context, in.KeyAt(i));
            ReadValue(in.At(i), element, context);
            elements.insert_or_assign(std::string(in.KeyAt(i)), std::move(element));
        }
        value = std::move(elements);
    } else if constexpr (Record<T>) {
        if (!in.IsObject()) return context.Expected("object", in);
        Reader reader(in, context);
        value.Fields(reader);
    } else {
        static_assert(kUnsupported<T>, "the JSON mapper does not support this field type");
    }
}

template <class T>
void ReadInRange(In in, T& value, const JsonRange& range, ReadContext& context) {
    if constexpr (IsVector<T>::value) {
        ReadList(in, value, context,
                 [&range](In element, auto& out, ReadContext& c) { ReadInRange(element, out, range, c); });
    } else {
        constexpr bool kNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;
        static_assert(kNumber && !std::is_same_v<T, bool>, "a range applies to numbers and lists of numbers");
        double number = 0.0;
        // The number as written is checked first, so that 1e30 for an integer reads as out of
        // range rather than as a wrong type; then the value as the field holds it (1e-50 as a
        // float is 0).
        if (in.GetDouble(number) && !range.Contains(number)) return context.OutOfRange(number, range);
        T read = value;
        ReadValue(in, read, context);
        if (context.Failed()) return;
        if constexpr (std::is_enum_v<T>) {
            number = static_cast<double>(static_cast<std::underlying_type_t<T>>(read));
        } else {
            number = static_cast<double>(read);
        }
        if (!range.Contains(number)) return context.OutOfRange(number, range);
        value = read;
    }
}

template <class T>
void CheckValue(const T& value, const JsonRange* range, ReadContext& context);

/// The visitor a record's `Fields` receives when its ranges are checked in memory.
class RangeChecker {
  public:
    explicit RangeChecker(ReadContext& context) : context_(context) {}
    template <class T>
    void operator()(std::string_view key, const T& field) {
        if (context_.Failed()) return;
        ReadContext::Step step(context_, key);
        CheckValue(field, nullptr, context_);
    }
    template <class T>
    void operator()(std::string_view key, const T& field, const JsonRange& range) {
        if (context_.Failed()) return;
        ReadContext::Step step(context_, key);
        CheckValue(field, &range, context_);
    }

  private:
    ReadContext& context_;
};

template <class T>
void CheckValue(const T& value, const JsonRange* range, ReadContext& context) {
    if constexpr (IsVector<T>::value) {
        for (std::size_t i = 0; i < value.size() && !context.Failed(); ++i) {
            ReadContext::Step step(context, i);
            CheckValue<typename T::value_type>(value[i], range, context);
        }
    } else if constexpr (IsStringMap<T>::value) {
        for (const auto& [key, element] : value) {
            if (context.Failed()) return;
            ReadContext::Step step(context, key);
            CheckValue(element, range, context);
        }
    } else if constexpr (Record<T>) {
        RangeChecker checker(context);
        // As in writing: Fields cannot be const, and checking only reads it.
        const_cast<T&>(value).Fields(checker);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
        if (range && !range->Contains(number)) context.OutOfRange(number, *range);
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (range && !range->Contains(static_cast<double>(value)))
            context.OutOfRange(static_cast<double>(value), *range);
    }
}

using WriteThunk = void (*)(Out, const void*);
using ReadThunk = void (*)(In, void*, ReadContext&);

std::string WriteDocument(WriteThunk write, const void* value, int indent);
JsonResult ReadDocument(std::string_view text, ReadThunk read, void* value);
/// Reads a whole file as text; false with `error` set when it cannot.
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace json_detail

/// Maps C++ records to JSON text and back.
///
/// A record declares its fields once, in order, and that one declaration serves both directions:
///
///     struct LevelData {
///         int Money_ = 0;
///         std::vector<Upgrade> List_;
///         template <class V> void Fields(V& v) { v("_Money", Money_); v("_List", List_); }
///     };
///
/// Field types: bool, every integer type, enums (as their number), float, double, std::string,
/// records, std::vector of any of these and std::map<std::string, T>. A number field, or a list of
/// numbers, may carry a `JsonRange` as a third argument (`v("_Count", Count_, range)`).
/// Objects are written with their keys in declaration order, floats with the fewest digits that
/// read back to the same float. Reading ignores unknown keys and leaves a field whose key is
/// missing as it was (its default); a list or map that is present replaces the field's whole
/// contents. A float that is not finite is written as null, which does not read back.
class Json {
  public:
    /// Where and why `text` is not JSON, as "line 1, column 5: syntax error ..."; for loaders that
    /// read JSON with their own schema and still want the mapper's wording.
    static std::string DescribeSyntaxError(std::string_view text);

    /// `value` as JSON text: compact, or pretty with `indent` spaces per level.
    template <class T>
    static std::string Write(const T& value, int indent = -1) {
        return json_detail::WriteDocument(&WriteAny<T>, &value, indent);
    }

    /// Reads `text` into `value`. All or nothing: on any error `value` is left exactly as it was
    /// (the read goes into a copy that is assigned only on success). Never throws for bad text.
    template <class T>
    static JsonResult Read(std::string_view text, T& value) {
        T copy = value;
        JsonResult result = json_detail::ReadDocument(text, &ReadAny<T>, &copy);
        if (result.ok) value = std::move(copy);
        return result;
    }

    /// Checks the ranges a record declares on its fields against the values it holds now: the
    /// check reading applies, for a record made or changed in code. The error names the field as
    /// reading does ("field _List[2]._Count: 0 is out of range (1 to 99)").
    template <class T>
    static JsonResult CheckRanges(const T& value) {
        json_detail::ReadContext context;
        json_detail::CheckValue(value, nullptr, context);
        if (context.Failed()) return {false, context.Error()};
        return {};
    }

    /// Like `Read`, from a file; errors begin with the file's name.
    template <class T>
    static JsonResult ReadFile(const std::filesystem::path& file, T& value) {
        std::string text;
        std::string error;
        if (!json_detail::ReadTextFile(file, text, error)) return {false, error};
        JsonResult result = Read(text, value);
        if (!result.ok) result.error = file.string() + ": " + result.error;
        return result;
    }

  private:
    template <class T>
    static void WriteAny(json_detail::Out out, const void* value) {
        json_detail::WriteValue(out, *static_cast<const T*>(value));
    }

    template <class T>
    static void ReadAny(json_detail::In in, void* value, json_detail::ReadContext& context) {
        json_detail::ReadValue(in, *static_cast<T*>(value), context);
    }
};

}  // namespace engine
