/*
 * Checks the tutorial's step list from JSON to runnable steps: the shipped file loads, broken ones
 * are refused with the place of the mistake, and a loaded list is turned into steps on a
 * controller. Load checks names against the level's known places and fills a TutorialContent;
 * Resolve then swaps the names for entities and callable operations. The broken cases share one
 * helper that puts a good step first, so their errors speak of step 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialController.h"
#include "tests/support/TempPath.h"
#include "tests/support/TestWorld.h"

namespace quill::test {
namespace {

// The unnamed stream closes at the end of its statement, so the text is on disk before the path is
// handed back.
std::filesystem::path Write(const std::string& text) {
    const auto file = UniqueTempPath("quill_tutorial_test");
    std::ofstream(file) << text;
    return file;
}

/// A file of one good step and then `step`.
std::string WithStep(const std::string& step) {
    // `step` has to be a whole JSON object. It lands at index 1, which shows that an error counts
    // steps from 0 and does not just name the first one.
    return R"({"_ListStep": [{"_StrTutorialDescription": "Hi!", "_StartAction": ["ShowDecription"]}, )" +
           step + "]}";
}

TEST(TutorialContentTest, TheShippedTutorialLoadsWithAGreetingAndTheFirstLoopsSteps) {
    TutorialContent content;
    const engine::JsonResult loaded =
        TutorialContent::Load(TutorialContent::DefaultFile(), TutorialContent::LevelPlaces(), content);
    ASSERT_TRUE(loaded) << loaded.error;
    // This stops the test when the list is short, since the next check reads element 0. It is a
    // lower bound, so steps may be added to the tutorial without touching it.
    ASSERT_GE(content.ListStep_.size(), 9u) << "the greeting, the seven steps of the loop, and more";
    EXPECT_FALSE(content.ListStep_[0].StrButton_.empty()) << "the greeting has a button to go on";
    for (const TutorialContent::Step& step : content.ListStep_)
        EXPECT_FALSE(step.StrTutorialDescription_.empty());
}

TEST(TutorialContentTest, ABrokenFileIsAnErrorNamingTheFileTheStepAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // Where a field holds a list, the error gives the entry too: in ["HideTutorial", "Fly"] the
    // first name is known, so the fault is reported at _TouchAction[1].
    const Case cases[] = {
        {"an unknown action",
         WithStep(R"({"_StrTutorialDescription": "x", "_TouchAction": ["HideTutorial", "Fly"]})"),
         "step 1: field _TouchAction[1]: unknown action \"Fly\""},
        {"an unknown focus", WithStep(R"({"_StrTutorialDescription": "x", "_CameraFocusPoint": "Moon"})"),
         "step 1: field _CameraFocusPoint: unknown place \"Moon\""},
        {"an unknown extra object", WithStep(R"({"_StrTutorialDescription": "x", "_ObjTutorial": "Moon"})"),
         "step 1: field _ObjTutorial: unknown place \"Moon\""},
        {"no text", WithStep(R"({"_StrAvatarAnim": "Idle"})"),
         "step 1: field _StrTutorialDescription: missing"},
        {"an unknown avatar state",
         WithStep(R"({"_StrTutorialDescription": "x", "_StrAvatarAnim": "Dance"})"),
         "step 1: field _StrAvatarAnim: unknown avatar state \"Dance\""},
        {"a flight without a focus",
         WithStep(R"({"_StrTutorialDescription": "x", "_StartAction": ["StartMoveCamera"]})"),
         "step 1: field _StartAction[0]: StartMoveCamera needs the step's _CameraFocusPoint"},
        {"no steps", R"({"_ListStep": []})", "field _ListStep: has no steps"},
        {"an action that is not a name", WithStep(R"({"_StrTutorialDescription": "x", "_Action": [3]})"),
         "_Action"},
        {"not JSON", "{\"_ListStep\": [", ""},
    };
    for (const Case& c : cases) {
        const auto file = Write(c.text);
        TutorialContent content;
        // One blank step is planted before the load. A loader that cleared the list before finding
        // the mistake would leave 0 steps instead of 1.
        content.ListStep_.resize(1);
        const engine::JsonResult loaded =
            TutorialContent::Load(file, TutorialContent::LevelPlaces(), content);
        ASSERT_FALSE(loaded) << c.what;
        EXPECT_NE(loaded.error.find(file.string()), std::string::npos) << c.what << ": " << loaded.error;
        EXPECT_NE(loaded.error.find(c.error), std::string::npos) << c.what << ": " << loaded.error;
        EXPECT_EQ(content.ListStep_.size(), 1u) << c.what << ": a failed load changes nothing";
    }
}

TEST(TutorialContentTest, ResolvingGivesTheStepsTheirPlacesAndOperations) {
    TestWorld world;
    const auto file =
        Write(WithStep(R"({"_StrTutorialDescription": "Open it!", "_CameraFocusPoint": "UnlockPad1",
        "_ObjTutorial": "UnlockPad1", "_StrButton": "Go", "_Action": ["HideObjTutorial"]})"));
    TutorialContent content;
    ASSERT_TRUE(TutorialContent::Load(file, TutorialContent::LevelPlaces(), content));
    auto& tutorial = world->CreateEntity("Tutorial").AddComponent<TutorialController>();
    // Two different entities stand behind the same name "UnlockPad1". The camera's focus must come
    // from the first map and the step's extra object from the second, and a mix-up would show in
    // the pointers below.
    engine::Entity& pad = world->CreateEntity("Pad");
    engine::Entity& ring = world->CreateEntity("Ring");
    content.Resolve(tutorial, {{"UnlockPad1", &pad}}, {{"UnlockPad1", &ring}});
    ASSERT_EQ(tutorial.StepCount(), 2);
    const TutorialStep& step = tutorial.ListStep_[1];
    EXPECT_EQ(step.CameraFocusPoint_, &pad);
    EXPECT_EQ(step.ObjTutorial_, &ring);
    EXPECT_EQ(step.StrButton_, "Go");
    ASSERT_EQ(step.Action_.size(), 1u);
    EXPECT_EQ(tutorial.ListStep_[0].StartAction_.size(), 1u);
    // Step 1 is made current before its action runs: it is the step that has the ring as its
    // object, while step 0 names none.
    tutorial.SetCurrentStep(1);
    step.Action_[0]();
    EXPECT_FALSE(ring.ActiveSelf()) << "the bound operation ran on the step's object";
}

}  // namespace
}  // namespace quill::test
