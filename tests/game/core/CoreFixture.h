#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/PreferenceService.h"
#include "game/core/RecordingAnalytics.h"
#include "game/core/RunState.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// The shipped content, loaded once per test; a load failure fails the test.
inline CoreContent LoadShippedContent() {
    CoreContent content;
    const engine::JsonResult result = CoreContent::Load(ContentDir(), content);
    EXPECT_TRUE(result.ok) << result.error;
    return content;
}

/// A fresh run: class-wide state reset, a seeded random source, a headless world with an
/// in-memory preference store, a log capture, and (on request) the hub built from the shipped
/// content with recording analytics.
class CoreFixture : public ::testing::Test {
  protected:
    CoreFixture() {
        game::ResetRunState();
        engine::Random::Shared().Seed(1234);
    }
    ~CoreFixture() override { game::ResetRunState(); }

    engine::Preferences& Prefs() { return PreferenceService::Of(world.Get()); }

    /// Builds the hub; its start-up sequence loads the record at once.
    GM& BuildHub(CoreContent content) {
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        HubBuilder::Options options;
        options.analytics = std::move(recorder);
        return HubBuilder::Build(world.Get(), std::move(content), std::move(options));
    }
    GM& BuildHub() { return BuildHub(LoadShippedContent()); }

    engine::CapturingLogSink log;
    TestWorld world;
    RecordingAnalytics* analytics = nullptr;  ///< Owned by the hub's analytics service.
};

}  // namespace quill::test
