/*
 * Checks that AnimationLibrary turns JSON files into controllers and reports the ones it can't
 * use. Most tests start from one valid controller text, break it by swapping a piece of text,
 * write it to a temporary folder and load it from there. They then compare what the library holds
 * with the messages in its error list, and some also with what was logged. The last test loads the
 * real content folder instead, so it fails when the shipped files no longer suit the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

/// A fresh folder under the system's temporary folder, removed with the fixture.
class TempDir {
  public:
    // The random number in the name keeps test runs that share the system's temporary folder out
    // of each other's files.
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("quill-anim-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code passed in, remove_all doesn't throw on a file system error. An
        // exception leaving a destructor would end the whole test program, whereas a folder left
        // behind does no harm.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path and loads the file.
        std::ofstream(file) << text;
        return file.string();
    }
    std::string Path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// A valid controller the broken cases below start from.
const char* kValid = R"({
  "default": "Idle",
  "clips": [
    { "name": "Idle", "length": 1, "loop": true,
      "curves": { "offsetY": { "interpolation": "smooth", "keys": [[0, 0], [0.5, 0.1], [1, 0]] } } },
    { "name": "Move", "length": 0.5, "loop": true, "events": [ { "time": 0.25, "name": "Step" } ] },
    { "name": "Hit", "length": 0.3,
      "curves": { "scale": { "keys": [[0, 1], [0.1, 0.8], [0.3, 1]] }, "flash": { "interpolation": "step", "keys": [[0, 1], [0.1, 0]] } } }
  ],
  "states": [ { "name": "Idle", "clip": "Idle" }, { "name": "Move", "clip": "Move", "speed": 1.5 },
              { "name": "Hit", "clip": "Hit" } ],
  "transitions": [ { "from": "Hit", "to": "Idle", "blend": 0.1 }, { "from": "Any", "trigger": "Hit", "to": "Hit" } ]
})";

// Changes only the first match, so the place of a piece in the text decides what breaks: "length":
// 0.5 is in the clip Move, hence clips[1]. A piece that isn't found fails the test by name, which
// catches cases gone stale after an edit of the valid text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(AnimationLibraryTest, LoadsAValidFile) {
    TempDir dir;
    AnimationLibrary library;
    // The file's name without its extension becomes the controller's name. The message after << is
    // evaluated only on failure, so front() isn't called on the empty list of a good load.
    ASSERT_TRUE(library.LoadFile(dir.Write("walker.json", kValid))) << library.Errors().front();
    const auto controller = library.Controller("walker");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->StateCount(), 3);
    EXPECT_EQ(controller->State(controller->DefaultState()).name, "Idle");
    // State 1 is Move: a 0.5 s clip at speed 1.5 lasts a third of a second.
    EXPECT_FLOAT_EQ(controller->State(1).Length(), 0.5f / 1.5f);
    // The file has a single "scale" curve, which drives both axes.
    EXPECT_TRUE(controller->Animates(AnimChannel::ScaleX) && controller->Animates(AnimChannel::ScaleY));
    EXPECT_FALSE(controller->Animates(AnimChannel::Rotation));
    ASSERT_EQ(controller->Transitions().size(), 2u);
    EXPECT_FLOAT_EQ(controller->Transitions()[0].exitTime, 1.0f);  // no trigger: waits for the end
    // The transition from Any has a trigger and gives no exit time; the negative value means it
    // doesn't wait for the clip to reach a point.
    EXPECT_LT(controller->Transitions()[1].exitTime, 0.0f);
}

TEST(AnimationLibraryTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        std::string from;
        std::string to;
        std::string error;  // after "<file>: "
    };
    const Case cases[] = {
        {R"("clip": "Move")", R"("clip": "Mov")", "states[1].clip: unknown clip 'Mov'"},
        {R"("default": "Idle")", R"("default": "Idel")", "default: unknown state 'Idel'"},
        {R"("length": 0.5)", R"("lenght": 0.5)", "clips[1].lenght: unknown field"},
        {R"("length": 0.3)", R"("length": "short")", "clips[2].length: expected a number, got string"},
        {R"("speed": 1.5)", R"("speed": -1)", "states[1].speed: -1 is out of range (0 to 100)"},
        {R"([0.5, 0.1])", R"([1.5, 0.1])", "clips[0].curves.offsetY.keys[1]: time 1.5 is outside the clip"},
        {R"([0.5, 0.1], [1, 0])", R"([0.5, 0.1], [0.4, 0])",
         "clips[0].curves.offsetY.keys[2]: time 0.4 is not after"},
        {R"([0.1, 0.8])", R"([0.1])", "clips[2].curves.scale.keys[1]: expected [time, value]"},
        {R"("smooth")", R"("bouncy")",
         "clips[0].curves.offsetY.interpolation: unknown interpolation 'bouncy'"},
        {R"("offsetY")", R"("offsetZ")", "clips[0].curves.offsetZ: unknown curve"},
        {R"("time": 0.25)", R"("time": 0.75)", "clips[1].events[0].time: 0.75 is past the clip's end"},
        {R"("from": "Hit")", R"("from": "Hti")", "transitions[0].from: unknown state 'Hti'"},
        {R"("from": "Any", "trigger": "Hit",)", R"("from": "Any",)",
         "transitions[1]: a transition from Any needs a trigger"},
        {R"({ "name": "Hit", "clip": "Hit" })", R"({ "name": "Idle", "clip": "Hit" })",
         "states[2].name: duplicate state 'Idle'"},
        {R"("default": "Idle",)", R"("default": "Idle")", "line 3, column"},
        // Numbers past what a float or a figure on screen can hold.
        {R"("length": 0.5)", R"("length": 1e30)",
         "clips[1].length: 1e+30 is out of range (above 0, at most 600)"},
        {R"([0.5, 0.1])", R"([0.5, 1e300])", "clips[0].curves.offsetY.keys[1]: value 1e+300 is out of range"},
        {R"([0.5, 0.1])", R"([1e300, 0.1])", "clips[0].curves.offsetY.keys[1]: time 1e+300 is out of range"},
        {R"([0.1, 0.8])", R"([0.1, -2147483648])",
         "clips[2].curves.scale.keys[1]: value -2.14748e+09 is out"},
        {R"([0.1, 0]])", R"([0.1, 2]])", "clips[2].curves.flash.keys[1]: value 2 is out of range (0 to 1)"},
        {R"("interpolation": "smooth", "keys": [[0, 0])",
         R"("interpolation": "hermite", "keys": [[0, 0, 0, 1e30])",
         "clips[0].curves.offsetY.keys[0]: outTangent 1e+30 is out of range"},
        {R"("time": 0.25)", R"("time": 1e30)", "clips[1].events[0].time: 1e+30 is out of range"},
        {R"("speed": 1.5)", R"("speed": 1e30)", "states[1].speed: 1e+30 is out of range"},
        {R"("blend": 0.1)", R"("blend": 1e30)", "transitions[0].blend: 1e+30 is out of range (0 to 60)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        TempDir dir;
        const std::string file = dir.Write("walker.json", Replace(kValid, c.from, c.to));
        // The sink has to exist before the load to capture what it logs.
        CapturingLogSink log;
        AnimationLibrary library;
        EXPECT_FALSE(library.LoadFile(file));
        EXPECT_FALSE(library.Has("walker"));  // a file with an error is left out whole
        ASSERT_FALSE(library.Errors().empty());
        // rfind with position 0 matches only at the start, so this is a prefix test and the
        // expected text may stop early. Only the first error is compared, as one change can upset
        // more: renaming the state Hit to Idle also leaves both transitions naming a state that is
        // gone.
        EXPECT_EQ(library.Errors()[0].rfind(file + ": " + c.error, 0), 0u) << library.Errors()[0];
        EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1);
    }
}

TEST(AnimationLibraryTest, ReportsEveryErrorOfAFolder) {
    TempDir dir;
    dir.Write("good.json", kValid);
    // Two faults in one file: Move's state names an unknown clip, and the first "loop", that of
    // the clip Idle, becomes a number. Both must be reported, clips before states, while good.json
    // still loads and notes.txt adds no error.
    dir.Write("bad.json", Replace(Replace(kValid, R"("clip": "Move")", R"("clip": "Mov")"),
                                  R"("loop": true,)", R"("loop": 1,)"));
    dir.Write("notes.txt", "not a controller");
    CapturingLogSink log;
    AnimationLibrary library;
    EXPECT_FALSE(library.Load(dir.Path()));
    EXPECT_EQ(library.Names(), std::vector<std::string>{"good"});
    ASSERT_EQ(library.Errors().size(), 2u);
    EXPECT_NE(library.Errors()[0].find("bad.json: clips[0].loop: expected true or false"), std::string::npos);
    EXPECT_NE(library.Errors()[1].find("bad.json: states[1].clip: unknown clip 'Mov'"), std::string::npos);
    EXPECT_FALSE(library.Controller("bad"));
}

TEST(AnimationLibraryTest, ANeededControllerWhoseFileIsMissingIsNamed) {
    TempDir dir;
    dir.Write("walker.json", kValid);
    dir.Write("broken.json", "{");
    CapturingLogSink log;
    AnimationLibrary library;
    EXPECT_FALSE(library.Load(dir.Path()));
    ASSERT_EQ(library.Errors().size(), 1u);  // broken.json

    // Succeeds although the load before it failed, as only the names asked for count.
    EXPECT_TRUE(library.Require(dir.Path(), {"walker"}));
    // Errors add up over calls: broken.json keeps entry 0 from the load and chef becomes entry 1.
    // A controller that is absent because its file was bad still makes this fail, but without a
    // second message.
    EXPECT_FALSE(library.Require(dir.Path(), {"walker", "chef", "broken"}));
    ASSERT_EQ(library.Errors().size(), 2u) << "the broken file was reported by the load, once";
    const std::string chef = (std::filesystem::path(dir.Path()) / "chef.json").string();
    EXPECT_EQ(library.Errors()[1].rfind(chef + ": missing", 0), 0u) << library.Errors()[1];
    EXPECT_EQ(log.Count(LogLevel::Error, "chef.json: missing"), 1);

    // A new library starts with an empty error list, so the message for the missing file is its
    // entry 0.
    AnimationLibrary one;
    EXPECT_FALSE(one.LoadFile(chef));
    EXPECT_EQ(one.Errors().at(0), chef + ": missing: no such file");
}

TEST(AnimationLibraryTest, EveryContentFileLoads) {
    AnimationLibrary library;
    EXPECT_TRUE(library.Load(std::string(QUILL_CONTENT_DIR) + "/anim"));
    // Lists each error as a failure of its own, so one run shows everything wrong with the
    // content.
    for (const std::string& error : library.Errors()) ADD_FAILURE() << error;

    // The states the game's components ask for by name.
    struct Expect {
        const char* controller;
        std::vector<const char*> states;
    };
    const Expect expected[] = {
        {"chef", {"Idle", "Move", "Jump"}},
        {"guest", {"Idle", "Move", "Jump", "Happy"}},
        {"monster", {"Spawn", "Idle", "Move", "Hit", "Die"}},
        {"blender", {"Idle", "Cooking"}},
        {"money_machine", {"Idle", "Active"}},
        {"popup", {"Show", "Hide"}},
        {"tree", {"Idle", "Hit"}},
    };
    for (const Expect& e : expected) {
        const auto controller = library.Controller(e.controller);
        // Stops the test here, since the loop below would go through a null controller.
        ASSERT_TRUE(controller) << e.controller;
        for (const char* state : e.states)
            EXPECT_GE(controller->FindState(state), 0) << e.controller << "." << state;
    }
}
