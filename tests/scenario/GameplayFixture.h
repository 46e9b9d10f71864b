#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/core/PlayerData.h"
#include "game/core/RecordingAnalytics.h"
#include "game/factory/FactoryRunState.h"
#include "game/guests/MapGraph.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/GameplayScene.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// A fresh run with the hub built from the shipped content (in-memory preferences, recording
/// analytics) and the shipped gameplay layout and walk graph, ready to be built into the world's
/// active scene.
class GameplayFixture : public ::testing::Test {
  protected:
    GameplayFixture() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(20260101);
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        HubBuilder::Options options;
        options.analytics = std::move(recorder);
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
        const engine::JsonResult layoutLoaded = GameplayLayout::Load(GameplayLayout::DefaultFile(), layout);
        EXPECT_TRUE(layoutLoaded.ok) << layoutLoaded.error;
        const engine::JsonResult graphLoaded = MapGraph::Load(MapGraph::DefaultFile(), graph);
        EXPECT_TRUE(graphLoaded.ok) << graphLoaded.error;
    }
    ~GameplayFixture() override { game::ResetFactoryRunState(); }

    /// A player past the tutorial whose first machine is paid for.
    static void FirstLinePaid() {
        PlayerData::SetOnTutorial(1);
        PlayerData::CurrentLevelUpdateData().ReduceBlender1UnlockMoney(0);
    }

    GameplaySceneObjects Build() {
        return game::BuildGameplayLevel(world.Get(), world->ActiveScene(), layout, graph);
    }

    engine::CapturingLogSink log;
    TestWorld world;
    RecordingAnalytics* analytics = nullptr;
    GameplayLayout layout;
    MapGraph graph;
};

}  // namespace quill::test
