#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

/// Notes every animation event it receives, and can answer one with a state change.
class EventLog : public Component {
public:
    explicit EventLog(std::vector<std::string>& out) : out_(out) {}
    void OnAnimationEvent(std::string_view event) override {
        out_.emplace_back(event);
        if (event == playOn) GetEntity().GetComponent<Animator>()->Play(playState);
    }
    std::string playOn;
    std::string playState;

private:
    std::vector<std::string>& out_;
};

/// Plays a state from its Update on a chosen frame.
class PlayInUpdate : public Component {
public:
    void Update() override {
        if (GetTime().FrameCount() == frame) GetEntity().GetComponent<Animator>()->Play("Still");
    }
    uint64_t frame = 0;
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

/// "Rest" (offset 0, looping), "Still" (offset 2, 2 s), "Beat" (events at 0, 0.25 and 0.75 of a
/// 1 s loop), "Once" (0.5 s, an event at its end, then back to Rest), "Fade" (alpha 1 -> 0 in 1 s);
/// the trigger "Go" takes Rest to Still.
std::shared_ptr<AnimatorController> TestController() {
    auto rest = Clip("Rest", 1.0f, true);
    rest->SetCurve(AnimChannel::OffsetX, Curve::Constant(0.0f));
    auto still = Clip("Still", 2.0f, false);
    still->SetCurve(AnimChannel::OffsetX, Curve::Constant(2.0f));
    auto beat = Clip("Beat", 1.0f, true);
    beat->AddEvent(0.75f, "Three");
    beat->AddEvent(0.0f, "Start");
    beat->AddEvent(0.25f, "One");
    auto once = Clip("Once", 0.5f, false);
    once->AddEvent(0.5f, "End");
    auto fade = Clip("Fade", 1.0f, false);
    fade->SetCurve(AnimChannel::Alpha, Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}}));

    auto controller = std::make_shared<AnimatorController>("test");
    controller->AddState("Rest", rest);
    const int stillIndex = controller->AddState("Still", still);
    controller->AddState("Beat", beat);
    controller->AddState("Fast", beat, 2.0f);
    const int onceIndex = controller->AddState("Once", once);
    controller->AddState("Fade", fade);
    controller->AddTransition({0, stillIndex, "Go", -1.0f, 0.0f});
    controller->AddTransition({onceIndex, 0, "", 1.0f, 0.0f});
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest()
        : entity(world->CreateEntity("guest")),
          visual(entity.CreateChild("Visual")),
          animator(entity.AddComponent<Animator>(TestController())) {}

    float VisualX() const { return visual.GetTransform().LocalPosition().x; }

    quill::test::TestWorld world;
    Entity& entity;
    Entity& visual;
    Animator& animator;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(AnimatorTest, PlayAndStateQueries) {
    EXPECT_EQ(animator.CurrentStateName(), "Rest");
    EXPECT_TRUE(animator.IsInState("Rest"));

    animator.Play("Still");
    EXPECT_TRUE(animator.IsInState("Still"));
    EXPECT_FALSE(animator.IsInState("Rest"));
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 2.0f);
    world.Tick(1, 0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.125f, 1e-5f);

    // A non-looping state holds at 1; a looping one counts its passes.
    world.Tick(10, 0.25f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    animator.Play("Fast", 0.5f);
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.5f);  // a 1 s clip at speed 2
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    world.Tick(4, 0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 1e-5f);

    // An unknown state is an error that leaves the state alone.
    CapturingLogSink log;
    animator.Play("Fsat");
    EXPECT_TRUE(animator.IsInState("Fast"));
    EXPECT_TRUE(log.Contains("no state 'Fsat'"));
}

TEST_F(AnimatorTest, StateChosenInUpdatePlaysFromThatFrame) {
    entity.AddComponent<PlayInUpdate>().frame = 3;
    world.Tick(3);
    EXPECT_TRUE(animator.IsInState("Still"));
    EXPECT_NEAR(animator.NormalizedTime(), quill::test::TestWorld::kFrame / 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(VisualX(), 2.0f);
}

TEST_F(AnimatorTest, ReactivationRestartsTheDefaultStateUnlessKept) {
    animator.Play("Still");
    entity.SetActive(false);
    entity.SetActive(true);
    EXPECT_TRUE(animator.IsInState("Rest"));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);

    animator.SetKeepStateOnDisable(true);
    animator.Play("Still");
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.IsInState("Still"));
}

TEST_F(AnimatorTest, CrossFadeBlendsTheVisualOffsetByWeight) {
    visual.GetTransform().SetLocalPosition({0.5f, 1.0f});
    animator.SetVisual(&visual.GetTransform());  // rebinds, so (0.5, 1) is the rest position
    struct Case {
        const char* name;
        bool fixed;
        float duration;
    };
    // Both blends last 0.5 s: a quarter of Still's 2 s, or 0.5 s of fixed time.
    for (const Case c : {Case{"normalized", false, 0.25f}, Case{"fixed", true, 0.5f}}) {
        SCOPED_TRACE(c.name);
        animator.Play("Rest");
        if (c.fixed) {
            animator.CrossFadeInFixedTime("Still", c.duration);
        } else {
            animator.CrossFade("Still", c.duration);
        }
        EXPECT_TRUE(animator.IsInState("Still"));
        EXPECT_TRUE(animator.IsInTransition());
        EXPECT_FLOAT_EQ(VisualX(), 0.5f);
        world.Tick(1, 0.25f);
        EXPECT_NEAR(VisualX(), 0.5f + 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(visual.GetTransform().LocalPosition().y, 1.0f);
        world.Tick(1, 0.25f);
        EXPECT_FALSE(animator.IsInTransition());
        EXPECT_NEAR(VisualX(), 0.5f + 2.0f, 1e-5f);
    }
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingAndEveryLoop) {
    entity.AddComponent<EventLog>(events);
    animator.Play("Beat");
    world.Tick(77);  // 1.1 s
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "One", "Three", "Start"}));
    events.clear();
    world.Tick(70);  // to 2.1 s
    EXPECT_EQ(events, (std::vector<std::string>{"One", "Three", "Start"}));

    // A non-looping state fires its end event once, however long it then holds.
    events.clear();
    animator.Play("Once");
    world.Tick(40);
    EXPECT_EQ(events, (std::vector<std::string>{"End"}));
}

TEST_F(AnimatorTest, LongFrameFiresEveryEventItJumpsOverInOrder) {
    entity.AddComponent<EventLog>(events);
    animator.SetSpeed(10.0f);
    animator.Play("Beat");
    world.Tick(1, 0.25f);  // 2.5 clip seconds
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "One", "Three", "Start", "One", "Three", "Start", "One"}));
}

TEST_F(AnimatorTest, EventsReachEveryComponentAndStopWhenAHandlerChangesState) {
    std::vector<std::string> second;
    EventLog& first = entity.AddComponent<EventLog>(events);
    entity.AddComponent<EventLog>(second);
    first.playOn = "One";
    first.playState = "Rest";
    animator.SetSpeed(10.0f);
    animator.Play("Beat");
    world.Tick(1, 0.25f);
    // Both components hear "One"; the state change it caused drops the rest of Beat's events.
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "One"}));
    EXPECT_EQ(second, events);
    EXPECT_TRUE(animator.IsInState("Rest"));
}

TEST_F(AnimatorTest, TriggersAndExitTimesTakeTransitions) {
    animator.SetTrigger("Go");
    EXPECT_TRUE(animator.IsInState("Still"));
    EXPECT_FALSE(animator.IsTriggerSet("Go"));

    // Set where no transition takes it, it waits for a state that has one.
    animator.SetTrigger("Go");
    EXPECT_TRUE(animator.IsTriggerSet("Go"));
    animator.Play("Once");
    world.Tick(40);  // Once ends, its exit time leads to Rest, and the waiting trigger to Still
    EXPECT_TRUE(animator.IsInState("Still"));

    CapturingLogSink log;
    animator.SetTrigger("Og");
    EXPECT_FALSE(animator.IsTriggerSet("Og"));
    EXPECT_TRUE(log.Contains("trigger 'Og'"));
}

TEST_F(AnimatorTest, AlphaReachesTheSink) {
    std::vector<float> sent;
    animator.SetAlphaSink([&](float alpha) { sent.push_back(alpha); });
    animator.Play("Fade");
    world.Tick(1, 0.25f);
    EXPECT_FLOAT_EQ(animator.Alpha(), 0.75f);
    ASSERT_FALSE(sent.empty());
    EXPECT_FLOAT_EQ(sent.front(), 1.0f);
    EXPECT_FLOAT_EQ(sent.back(), 0.75f);
    // The offset channel of the other states goes back to rest while Fade plays.
    EXPECT_FLOAT_EQ(VisualX(), 0.0f);
}
