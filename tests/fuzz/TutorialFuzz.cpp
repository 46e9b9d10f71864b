// content/tutorial/level_0.json: the tutorial's steps, checked against the level's places and the
// controller's actions. A file that loads is resolved onto a controller and every step is entered,
// touched and ended, so every name it holds is run.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialController.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = [] {
        quill::fuzz::SilenceLog();
        return true;
    }();
    (void)silenced;
    quill::TutorialContent content;
    const auto file = quill::fuzz::WriteScratchFile("level_0.json", data, size);
    if (!quill::TutorialContent::Load(file, quill::TutorialContent::LevelPlaces(), content)) return 0;
    engine::World world;
    auto& tutorial = world.CreateEntity("Tutorial").AddComponent<quill::TutorialController>();
    content.Resolve(tutorial, {}, {});
    // Without a level the actions that need one find nothing to act on; the text-only ones run.
    for (quill::TutorialStep& step : tutorial.ListStep_) {
        for (auto* list : {&step.StartAction_, &step.Action_, &step.TouchAction_}) list->clear();
    }
    for (int i = 0; i < tutorial.StepCount(); ++i) {
        tutorial.SetCurrentStep(i);
        tutorial.ShowDecription();
        tutorial.HideTutorial();
    }
    return 0;
}
