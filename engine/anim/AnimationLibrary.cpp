/*
 * Turns JSON files into AnimatorController objects and keeps them in a map keyed by file stem.
 * Load lists a folder and gives each file to LoadFile, which reads the text, parses it and hands
 * the root to ParseController. That builds clips, then states, then the default state, then
 * transitions, because each step looks up names made by an earlier one. One Reader per file goes
 * through all the parse functions, appending messages to the library's error list and counting
 * failures. Parsing carries on past most errors, and the failure count decides at the end whether
 * the controller is kept.
 */
#include "engine/anim/AnimationLibrary.h"
#include "engine/storage/Json.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {

using Document = nlohmann::ordered_json;

// --- Reading with errors that name the field ------------------------------------------------

std::string Field(const std::string& path, std::string_view key) {
    // At the root the path is empty and the key stands alone: "clips". Deeper down the two are
    // joined, so "states[1]" and "clip" give "states[1].clip".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
std::string Item(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

/// Reads the fields of one file, collecting an error for each that is missing, of the wrong kind
/// or out of range, so that a designer sees every mistake of a file at once.
class Reader {
  public:
    // Keeps a reference to the caller's error list, so that list must outlive the reader.
    Reader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}

    bool Failed() const { return failures_ > 0; }

    void Fail(const std::string& path, const std::string& message) {
        ++failures_;
        errors_.push_back(path.empty() ? file_ + ": " + message : file_ + ": " + path + ": " + message);
    }

    // Returns `ok` unchanged so that callers can chain it after a null test: an absent optional
    // member stops at the null test and is never reported here.
    bool Expect(const Document& value, bool ok, const std::string& path, const char* what) {
        if (!ok) Fail(path, Format("expected {0}, got {1}", what, value.type_name()));
        return ok;
    }
    bool ExpectObject(const Document& value, const std::string& path) {
        return Expect(value, value.is_object(), path, "an object");
    }

    /// Reports members that are not among `known`: a misspelt key would otherwise be ignored.
    void CheckFields(const Document& object, const std::string& path,
                     std::initializer_list<std::string_view> known) {
        // Goes through the members in file order, since the document type is an ordered one, so
        // the errors come out in that order too.
        for (const auto& member : object.items()) {
            if (std::find(known.begin(), known.end(), member.key()) == known.end()) {
                Fail(Field(path, member.key()), "unknown field");
            }
        }
    }

    // The pointer leads into `object` and is good only while the document lives. A member written
    // as null counts as present, so it gets past this and fails the caller's type check instead.
    const Document* Member(const Document& object, std::string_view key, const std::string& path,
                           bool required) {
        const auto it = object.find(key);
        if (it != object.end()) return &*it;
        if (required) Fail(Field(path, key), "missing");
        return nullptr;
    }

    // An empty result means either absent or already reported. A caller that puts a default in its
    // place must therefore let Failed() reject the file: "speed": "fast" reads as the default
    // speed, but is counted as a failure.
    std::optional<float> Number(const Document& object, std::string_view key, const std::string& path,
                                bool required, const JsonRange& range) {
        const Document* value = Member(object, key, path, required);
        if (!value || !Expect(*value, value->is_number(), Field(path, key), "a number")) return std::nullopt;
        return InRange(*value, Field(path, key), range);
    }

    /// A JSON number as a float, if it lies in `range` both as written (checked before the
    /// conversion, which has no value for a number past a float's range) and as the float it
    /// becomes (1e-46 is above 0 but is 0 as a float).
    std::optional<float> InRange(const Document& value, const std::string& path, const JsonRange& range,
                                 std::string_view what = {}) {
        const double number = value.get<double>();
        // The first test short-circuits, so the cast to float runs only for a number that is
        // already within the range.
        if (!range.Contains(number) || !range.Contains(static_cast<double>(static_cast<float>(number)))) {
            const std::string prefix = what.empty() ? std::string() : std::string(what) + " ";
            Fail(path, Format("{0}{1} is out of range ({2})", prefix, number, range.Describe()));
            return std::nullopt;
        }
        return static_cast<float>(number);
    }

    std::optional<std::string> String(const Document& object, std::string_view key, const std::string& path,
                                      bool required) {
        const Document* value = Member(object, key, path, required);
        if (!value || !Expect(*value, value->is_string(), Field(path, key), "a string")) return std::nullopt;
        std::string text = value->get<std::string>();
        // An empty string is an error even for an optional field. ParseTransitions relies on this:
        // it stores "" for "no trigger", which a file therefore can't write itself.
        if (text.empty()) {
            Fail(Field(path, key), "empty");
            return std::nullopt;
        }
        return text;
    }

    // Has no `required` flag: an absent flag gives an empty result without an error, and the
    // caller picks the default.
    std::optional<bool> Bool(const Document& object, std::string_view key, const std::string& path) {
        const Document* value = Member(object, key, path, false);
        if (!value || !Expect(*value, value->is_boolean(), Field(path, key), "true or false"))
            return std::nullopt;
        return value->get<bool>();
    }

    /// The array at `key` (an empty one when it is optional and absent).
    const Document* Array(const Document& object, std::string_view key, const std::string& path,
                          bool required) {
        // An absent member gives nullptr, whether optional or required, so callers test the
        // pointer before looping. An array that is present but empty gives a valid pointer to a
        // document of size 0.
        const Document* value = Member(object, key, path, required);
        if (!value || !Expect(*value, value->is_array(), Field(path, key), "an array")) return nullptr;
        return value;
    }

  private:
    std::string file_;
    std::vector<std::string>& errors_;
    // Counted apart from errors_, whose size can't tell whether this file failed because it also
    // holds the errors of files loaded earlier.
    int failures_ = 0;
};

// --- Clips ----------------------------------------------------------------------------------

// The ranges of the numbers of a file: generous for a designer, and far from where a float or
// what is drawn from it stops making sense.
constexpr JsonRange kLength = JsonRange::Above(0, 600);            // seconds of a clip
// Only the outer limit: keys and events are also held to the length of their own clip.
constexpr JsonRange kTime = JsonRange::Between(0, 600);            // seconds into a clip
// Zero is allowed and holds a state at its start time, since the playhead then advances by seconds
// * 0.
constexpr JsonRange kSpeed = JsonRange::Between(0, 100);           // times the clip's own speed
// Counted in passes of the clip, so 2.5 on a looping clip of 1.2 s is reached after 3 s of clip
// time.
constexpr JsonRange kExitTime = JsonRange::Between(0, 100);        // normalized: loops of the clip
constexpr JsonRange kBlend = JsonRange::Between(0, 60);            // seconds
constexpr JsonRange kOffset = JsonRange::Between(-100, 100);       // world units
constexpr JsonRange kScale = JsonRange::Between(-100, 100);        // factor; negative mirrors
constexpr JsonRange kRotation = JsonRange::Between(-3600, 3600);   // degrees
constexpr JsonRange kUnit = JsonRange::Between(0, 1);              // alpha, flash
constexpr JsonRange kTangent = JsonRange::Between(-10000, 10000);  // value per second

// Ties a curve's key in the file to the channel it drives and the range its key values must lie
// in.
struct ChannelName {
    const char* name;
    AnimChannel channel;
    JsonRange values;
};
// "scale" is left out because it fills two channels; ParseCurves handles it by name. A channel
// added here must also be added to the list in that function's "unknown curve" message.
constexpr ChannelName kChannels[] = {
    {"offsetX", AnimChannel::OffsetX, kOffset},     {"offsetY", AnimChannel::OffsetY, kOffset},
    {"scaleX", AnimChannel::ScaleX, kScale},        {"scaleY", AnimChannel::ScaleY, kScale},
    {"rotation", AnimChannel::Rotation, kRotation}, {"alpha", AnimChannel::Alpha, kUnit},
    {"flash", AnimChannel::Flash, kUnit},
};

// The match is exact and case-sensitive. An unknown name gives an empty result, and the caller
// reports it because it knows the path.
std::optional<CurveInterpolation> ParseInterpolation(std::string_view name) {
    if (name == "linear") return CurveInterpolation::Linear;
    if (name == "smooth") return CurveInterpolation::Smooth;
    if (name == "hermite") return CurveInterpolation::Hermite;
    if (name == "step") return CurveInterpolation::Step;
    return std::nullopt;
}

std::optional<CurveKey> ParseKey(Reader& r, const Document& key, const std::string& path, bool hermite,
                                 const JsonRange& values) {
    // The interpolation fixes the shape of a key: [0.6, 0.05] is right for a smooth curve and
    // wrong for a hermite one, which needs both tangents as well.
    const size_t size = hermite ? 4 : 2;
    bool ok = key.is_array() && key.size() == size;
    // `ok` is tested before key[i], so a value that is not an array, or is too short, is never
    // indexed.
    for (size_t i = 0; ok && i < size; ++i) ok = key[i].is_number();
    if (!ok) {
        r.Fail(path, hermite ? "expected [time, value, inTangent, outTangent]" : "expected [time, value]");
        return std::nullopt;
    }
    // Time and value are both read before either is tested, so a key with two bad numbers yields
    // two errors. The tangents below work the same way.
    const auto time = r.InRange(key[0], path, kTime, "time");
    const auto value = r.InRange(key[1], path, values, "value");
    if (!time || !value) return std::nullopt;
    // Without hermite the tangents keep the defaults of CurveKey.
    CurveKey k{*time, *value};
    if (hermite) {
        const auto in = r.InRange(key[2], path, kTangent, "inTangent");
        const auto out = r.InRange(key[3], path, kTangent, "outTangent");
        if (!in || !out) return std::nullopt;
        k.inTangent = *in;
        k.outTangent = *out;
    }
    return k;
}

std::optional<Curve> ParseCurve(Reader& r, const Document& j, const std::string& path, float length,
                                const JsonRange& values) {
    if (!r.ExpectObject(j, path)) return std::nullopt;
    r.CheckFields(j, path, {"interpolation", "keys"});
    // Must be settled before the keys are read, because it decides how many numbers each of them
    // has.
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    if (auto name = r.String(j, "interpolation", path, false)) {
        auto parsed = ParseInterpolation(*name);
        if (!parsed) {
            r.Fail(Field(path, "interpolation"),
                   Format("unknown interpolation '{0}' (linear, smooth, step or hermite)", *name));
            // Stops here because the expected key size is unknown; going on as linear would report
            // every four-number key of a misspelt "hermite" as well.
            return std::nullopt;
        }
        interpolation = *parsed;
    }
    const Document* keys = r.Array(j, "keys", path, true);
    if (!keys) return std::nullopt;
    const std::string keysPath = Field(path, "keys");
    if (keys->empty()) r.Fail(keysPath, "needs at least one key");
    // Holds the accepted keys only, with strictly rising times. A new key is compared with the
    // last accepted one, so a rejected key doesn't drag the next one down: with times 0, 0.5, 0.5,
    // 1 the third is reported and the fourth still passes.
    std::vector<CurveKey> parsed;
    bool ok = !keys->empty();
    for (size_t i = 0; i < keys->size(); ++i) {
        auto key =
            ParseKey(r, (*keys)[i], Item(keysPath, i), interpolation == CurveInterpolation::Hermite, values);
        if (!key) {
            ok = false;
        } else if (key->time > length) {
            r.Fail(Item(keysPath, i), Format("time {0} is outside the clip (0 to {1} s)", key->time, length));
            ok = false;
        } else if (!parsed.empty() && key->time <= parsed.back().time) {
            r.Fail(Item(keysPath, i),
                   Format("time {0} is not after the previous key's {1}", key->time, parsed.back().time));
            ok = false;
        } else {
            parsed.push_back(*key);
        }
    }
    // One bad key drops the whole curve, so no curve is built with a key missing.
    if (!ok) return std::nullopt;
    return Curve(std::move(parsed), interpolation);
}

// Fills the clip in place. A bad curve is skipped and the rest are still parsed, which is enough
// because the counted failure rejects the file later.
void ParseCurves(Reader& r, const Document& j, const std::string& path, AnimationClip& clip) {
    if (!r.ExpectObject(j, path)) return;
    // Both forms write the same channels, so if both were accepted the result would depend on
    // which one comes later in the file.
    if (j.contains("scale") && (j.contains("scaleX") || j.contains("scaleY"))) {
        r.Fail(Field(path, "scale"), "sets both scales; give it or scaleX/scaleY, not both");
    }
    for (const auto& member : j.items()) {
        const std::string curvePath = Field(path, member.key());
        const bool both = member.key() == "scale";
        const ChannelName* channel = nullptr;
        for (const ChannelName& c : kChannels) {
            if (member.key() == c.name) channel = &c;
        }
        if (!both && !channel) {
            r.Fail(curvePath,
                   "unknown curve (offsetX, offsetY, scaleX, scaleY, scale, rotation, alpha, flash)");
            continue;
        }
        // `channel` is null for "scale", so `both` has to be tested before channel->values is
        // read.
        auto curve = ParseCurve(r, member.value(), curvePath, clip.Length(), both ? kScale : channel->values);
        if (!curve) continue;
        if (both) {
            clip.SetCurve(AnimChannel::ScaleX, *curve);
            clip.SetCurve(AnimChannel::ScaleY, *curve);
        } else {
            clip.SetCurve(channel->channel, *curve);
        }
    }
}

void ParseEvents(Reader& r, const Document& events, const std::string& path, AnimationClip& clip) {
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string eventPath = Item(path, i);
        const Document& e = events[i];
        if (!r.ExpectObject(e, eventPath)) continue;
        r.CheckFields(e, eventPath, {"time", "name"});
        const auto time = r.Number(e, "time", eventPath, true, kTime);
        const auto name = r.String(e, "name", eventPath, true);
        // An event exactly at the clip's end is accepted; only a later one is an error.
        if (time && *time > clip.Length()) {
            r.Fail(Field(eventPath, "time"),
                   Format("{0} is past the clip's end ({1} s)", *time, clip.Length()));
        } else if (time && name) {
            clip.AddEvent(*time, *name);
        }
    }
}

// Returns null only when the clip can't be built at all. A clip with bad curves or events is still
// returned, so the states that name it don't raise a second, misleading "unknown clip" error.
std::shared_ptr<AnimationClip> ParseClip(Reader& r, const Document& j, const std::string& path) {
    if (!r.ExpectObject(j, path)) return nullptr;
    r.CheckFields(j, path, {"name", "length", "loop", "curves", "events"});
    const auto name = r.String(j, "name", path, true);
    const auto length = r.Number(j, "length", path, true, kLength);
    const bool loop = r.Bool(j, "loop", path).value_or(false);
    // Curves and events are checked against the length, so they can't be parsed without one; their
    // own mistakes show up once the name and length are right.
    if (!name || !length) return nullptr;

    auto clip = std::make_shared<AnimationClip>(*name, *length, loop);
    if (const Document* curves = r.Member(j, "curves", path, false))
        ParseCurves(r, *curves, Field(path, "curves"), *clip);
    if (const Document* events = r.Array(j, "events", path, false))
        ParseEvents(r, *events, Field(path, "events"), *clip);
    return clip;
}

// --- Controllers ----------------------------------------------------------------------------

using ClipMap = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

ClipMap ParseClips(Reader& r, const Document& clips) {
    ClipMap byName;
    for (size_t i = 0; i < clips.size(); ++i) {
        auto clip = ParseClip(r, clips[i], Item("clips", i));
        if (!clip) continue;
        // emplace leaves the map as it is when the name is taken, so the first clip of that name
        // stays and the second is only reported.
        if (!byName.emplace(clip->Name(), clip).second) {
            r.Fail(Field(Item("clips", i), "name"), Format("duplicate clip '{0}'", clip->Name()));
        }
    }
    return byName;
}

void ParseStates(Reader& r, const Document& states, const ClipMap& clips, AnimatorController& controller) {
    if (states.empty()) r.Fail("states", "needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string path = Item("states", i);
        const Document& s = states[i];
        if (!r.ExpectObject(s, path)) continue;
        r.CheckFields(s, path, {"name", "clip", "speed"});
        const auto name = r.String(s, "name", path, true);
        const auto clipName = r.String(s, "clip", path, true);
        const float speed = r.Number(s, "speed", path, false, kSpeed).value_or(1.0f);
        // The end iterator stands for both "no usable name" and "no such clip". Only the second is
        // reported below, because String has already reported the first.
        const auto clip = clipName ? clips.find(*clipName) : clips.end();
        if (clipName && clip == clips.end())
            r.Fail(Field(path, "clip"), Format("unknown clip '{0}'", *clipName));
        if (name && controller.FindState(*name) >= 0) {
            r.Fail(Field(path, "name"), Format("duplicate state '{0}'", *name));
        } else if (name && clip != clips.end()) {
            // A state is added only with a clip that was found, which Animator depends on when it
            // dereferences a state's clip without a test. Because bad entries are skipped, a
            // state's index in the controller may differ from its position in the array.
            controller.AddState(*name, clip->second, speed);
        }
    }
}

// A state name that is not a state is reported, unless an earlier error already left it out.
std::optional<int> StateRef(Reader& r, const Document& object, std::string_view key, const std::string& path,
                            const Document& states, const AnimatorController& controller, bool allowAny) {
    const auto name = r.String(object, key, path, true);
    if (!name) return std::nullopt;
    // Tested before the lookup, so in "from" the word Any always means every state. In "to" it is
    // looked up like other names.
    if (allowAny && *name == "Any") return AnimatorTransition::kAnyState;
    const int index = controller.FindState(*name);
    if (index >= 0) return index;
    // Looks in the raw array, not in the controller. If state "Hit" was left out because of an
    // unknown clip, a transition to "Hit" finds it declared here and adds no second error.
    bool declared = false;
    for (const Document& s : states) {
        const auto it = s.is_object() ? s.find("name") : s.end();
        declared = declared || (it != s.end() && *it == *name);
    }
    if (!declared) r.Fail(Field(path, key), Format("unknown state '{0}'", *name));
    return std::nullopt;
}

// Needs the raw `states` array as well as the controller, for StateRef's search of declared names.
void ParseTransitions(Reader& r, const Document& transitions, const Document& states,
                      AnimatorController& controller) {
    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string path = Item("transitions", i);
        const Document& t = transitions[i];
        if (!r.ExpectObject(t, path)) continue;
        r.CheckFields(t, path, {"from", "to", "trigger", "exitTime", "blend"});
        const auto from = StateRef(r, t, "from", path, states, controller, true);
        const auto to = StateRef(r, t, "to", path, states, controller, false);
        const auto trigger = r.String(t, "trigger", path, false);
        const auto exitTime = r.Number(t, "exitTime", path, false, kExitTime);
        const auto blend = r.Number(t, "blend", path, false, kBlend);
        const bool anyState = from && *from == AnimatorTransition::kAnyState;
        // Without a trigger the transition would fit every state, its own target included, each
        // time the exit time is reached. The contains() test keeps quiet about a trigger that is
        // present but malformed, as that is already reported.
        if (anyState && !trigger && !t.contains("trigger")) {
            r.Fail(path, "a transition from Any needs a trigger");
            continue;
        }
        // Failed() covers the whole file up to here. After any error the controller will be
        // dropped, and a malformed number must not pass for an absent one and take its default;
        // the entries are still checked for further errors.
        if (!from || !to || r.Failed()) continue;
        AnimatorTransition transition;
        transition.from = *from;
        transition.to = *to;
        transition.trigger = trigger.value_or("");
        // A negative exit time means "don't wait" in Animator::TakeTransition. A trigger alone
        // gives -1 and acts at once; neither field gives 1, one full pass; with both, the trigger
        // must be set and the time reached.
        transition.exitTime = exitTime.value_or(trigger ? -1.0f : 1.0f);
        transition.blend = blend.value_or(0.0f);
        controller.AddTransition(std::move(transition));
    }
}

std::shared_ptr<AnimatorController> ParseController(Reader& r, const Document& root,
                                                    const std::string& name) {
    if (!r.ExpectObject(root, "")) return nullptr;
    r.CheckFields(root, "", {"default", "clips", "states", "transitions"});
    auto controller = std::make_shared<AnimatorController>(name);
    const Document* clips = r.Array(root, "clips", "", true);
    // With the array missing or of the wrong kind, states are checked against an empty map.
    const ClipMap byName = clips ? ParseClips(r, *clips) : ClipMap{};
    const Document* states = r.Array(root, "states", "", true);
    if (states) ParseStates(r, *states, byName, *controller);
    // When the field is absent nothing is set here, and the controller's own default stands.
    if (const auto defaultState = r.String(root, "default", "", false)) {
        if (controller->FindState(*defaultState) >= 0) {
            controller->SetDefaultState(*defaultState);
        } else {
            r.Fail("default", Format("unknown state '{0}'", *defaultState));
        }
    }
    const Document* transitions = r.Array(root, "transitions", "", false);
    if (transitions && states) ParseTransitions(r, *transitions, *states, *controller);
    // The only place where errors turn into a rejected file: a single failure discards the
    // controller with all its clips and states.
    return r.Failed() ? nullptr : controller;
}

bool ReadText(const std::string& path, std::string& text) {
    // Binary mode keeps the bytes as they are in the file, without newline translation on
    // platforms that do it.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file gives an empty text and still returns true, so it is reported as a syntax
    // error and not as unreadable.
    text = buffer.str();
    return true;
}

}  // namespace

// --- AnimationLibrary -----------------------------------------------------------------------

bool AnimationLibrary::Load(const std::string& dir) {
    std::error_code error;
    std::vector<std::string> files;
    // The error_code forms report a missing or unreadable folder through `error` instead of
    // throwing. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            files.push_back(it->path().string());
    }
    if (error) {
        errors_.push_back(Format("{0}: cannot read the folder: {1}", dir, error.message()));
        Log::Error(errors_.back());
        return false;
    }
    // Directory order is unspecified; sorting makes the order of loads and errors the same on
    // every run.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // LoadFile stands to the left of && so that it runs for every file, even after one has failed.
    for (const std::string& file : files) ok = LoadFile(file) && ok;
    return ok;
}

bool AnimationLibrary::LoadFile(const std::string& path) {
    // The list grows across loads. This mark separates the errors of this file, which are logged
    // at the end and decide the result.
    const size_t before = errors_.size();
    // "content/anim/chef.json" gives "chef", so files of the same stem in two folders compete for
    // one name.
    const std::string name = std::filesystem::path(path).stem().string();
    Reader reader(path, errors_);
    std::string text;
    std::error_code ignored;
    if (!ReadText(path, text)) {
        // The existence test only picks the wording; its own error is ignored because the load has
        // failed either way.
        reader.Fail("", std::filesystem::exists(path, ignored) ? "cannot be read" : "missing: no such file");
    } else if (Has(name)) {
        // The controller loaded first stays. Loading the same file again is therefore an error and
        // not a reload.
        reader.Fail("", Format("a controller named '{0}' is already loaded", name));
    } else {
        // With exceptions off, a syntax error comes back as a discarded value, which has to be
        // tested before the root is used.
        const Document root = Document::parse(text, nullptr, /*allow_exceptions=*/false);
        if (root.is_discarded()) {
            reader.Fail("", Json::DescribeSyntaxError(text));
        } else if (auto controller = ParseController(reader, root, name)) {
            controllers_.emplace(name, std::move(controller));
        }
    }
    for (size_t i = before; i < errors_.size(); ++i) Log::Error(errors_[i]);
    return errors_.size() == before;
}

bool AnimationLibrary::Require(const std::string& dir, std::initializer_list<std::string_view> names) {
    bool ok = true;
    for (std::string_view name : names) {
        // Looks at the name only, so a controller loaded from another folder also satisfies it.
        if (Has(name)) continue;
        ok = false;
        const std::filesystem::path file = std::filesystem::path(dir) / (std::string(name) + ".json");
        std::error_code ignored;
        // A file that is there failed to load, and its errors are reported already.
        if (std::filesystem::exists(file, ignored)) continue;
        errors_.push_back(
            Format("{0}: missing: no such file (the animations of '{1}')", file.string(), name));
        Log::Error(errors_.back());
    }
    return ok;
}

// Callers share ownership, so a controller they hold stays alive after the library is gone. A
// failed lookup is logged but not added to Errors(), which holds load errors.
std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) const {
    const auto it = controllers_.find(name);
    if (it != controllers_.end()) return it->second;
    Log::Error(Format("AnimationLibrary: no controller '{0}'", name));
    return nullptr;
}

// The order is that of the map's keys.
std::vector<std::string> AnimationLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : controllers_) names.push_back(entry.first);
    return names;
}

}  // namespace engine
