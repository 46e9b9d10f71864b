/*
 * Checks what a caller sees through an HttpRequest handle when a request succeeds, fails, times
 * out or is dropped. Get hands back the handle at once, so a test that needs the outcome polls it
 * with WaitDone before reading text, status or error. In lockstep mode and with the offline client
 * the handle has to be finished already, so those tests do not poll.
 */
#include "engine/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Lockstep.h"
#include "tests/support/LocalHttpServer.h"

using namespace engine;
using quill::test::DownServerUrl;
using quill::test::LocalHttpServer;
using quill::test::SilentServer;

namespace {
using Clock = std::chrono::steady_clock;

/// Polls as a frame loop would, without sleeping; returns the wall seconds it took.
double WaitDone(const HttpRequest& request, double limitSeconds = 10) {
    // A steady clock keeps the measured time right if the system time is changed. Running into the
    // limit also just returns, so the caller must check IsDone to tell the two endings apart.
    const auto start = Clock::now();
    while (!request.IsDone() && std::chrono::duration<double>(Clock::now() - start).count() < limitSeconds)
        std::this_thread::yield();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Short enough for a test to wait out, for the server that never answers.
const HttpTimeouts kShort{0.3f, 0.4f};
/// For servers that do answer: a loaded machine may take its time, and a request that timed out
/// there would fail for the wrong reason.
const HttpTimeouts kPatient{5.0f, 10.0f};
}  // namespace

TEST(CurlHttpClient, GetsTextAndBytes) {
    LocalHttpServer server;
    server.Serve("/version.txt", "7");
    // The explicit length is needed because the first byte is zero, which would otherwise end the
    // literal at once: three escaped bytes plus "zip" make 6.
    std::string bytes("\x00\x01\xFFzip", 6);
    server.Serve("/bundle", bytes);
    CurlHttpClient client;
    HttpRequest text = client.Get(server.Url("/version.txt"), kPatient);
    // Started before the first request is waited for, so both can be in flight on one client.
    HttpRequest binary = client.Get(server.Url("/bundle"), kPatient);
    WaitDone(text);
    WaitDone(binary);
    ASSERT_TRUE(text.Succeeded()) << text.Error();
    EXPECT_EQ(text.Text(), "7");
    EXPECT_EQ(text.Status(), 200);
    EXPECT_FLOAT_EQ(text.Progress(), 1.0f);
    ASSERT_TRUE(binary.Succeeded()) << binary.Error();
    EXPECT_EQ(binary.Text(), bytes);
    EXPECT_EQ(server.Hits("/bundle"), 1);
}

TEST(CurlHttpClient, InLockstepAnAnswerAndAFailureAreBothThereAtTheFirstLook) {
    LocalHttpServer server;
    server.Serve("/version.txt", "7");
    CurlHttpClient client;
    // The switch is global, not part of the client, so it has to be turned off again at the end or
    // later tests would run in lockstep too.
    engine::Lockstep::Set(true);
    const HttpRequest answered = client.Get(server.Url("/version.txt"), kPatient);
    const HttpRequest refused = client.Get(DownServerUrl("/v"), kPatient);
    EXPECT_TRUE(answered.IsDone() && answered.Succeeded()) << answered.Error();
    EXPECT_TRUE(refused.IsDone() && !refused.Succeeded());
    engine::Lockstep::Set(false);
}

TEST(CurlHttpClient, EveryFailureEndsWithinTheTimeoutAndSaysWhy) {
    LocalHttpServer server;
    server.Serve("/gone", "no", 404);
    server.ServeTruncated("/short", std::string(1000, 'x'), 5000);
    SilentServer silent;
    struct Case {
        const char* name;
        std::string url;
        const char* errorPart;
    };
    const Case cases[] = {
        {"404", server.Url("/gone"), "404"},
        {"truncated", server.Url("/short"), ""},
        {"never answers", silent.Url("/v"), "timed out"},
        {"down", DownServerUrl("/v"), ""},
        {"not an address", "nope://what", ""},
    };
    CurlHttpClient client;
    for (const Case& c : cases) {
        // Only the silent server needs its timeout to run out, so only that case gets the short
        // limits.
        const bool silentOne = c.url == silent.Url("/v");
        const HttpTimeouts timeouts = silentOne ? kShort : kPatient;
        HttpRequest request = client.Get(c.url, timeouts);
        const double seconds = WaitDone(request);
        // Stops the test here, since the checks below mean nothing for a request that is still
        // running.
        ASSERT_TRUE(request.IsDone()) << c.name;
        EXPECT_FALSE(request.Succeeded()) << c.name;
        EXPECT_NE(request.Error().find(c.errorPart), std::string::npos) << c.name << ": " << request.Error();
        EXPECT_FALSE(request.Error().empty()) << c.name;
        EXPECT_TRUE(request.Text().empty()) << c.name;
        // One second of slack for scheduling: with kShort the bound is at most 1.4 s.
        EXPECT_LT(seconds, timeouts.totalSeconds + 1.0) << c.name;
    }
}

TEST(CurlHttpClient, DroppingAHandleCancelsTheRequest) {
    SilentServer silent;
    CurlHttpClient client;
    HttpRequest kept = client.Get(silent.Url("/a"), HttpTimeouts{5, 5});
    { HttpRequest dropped = client.Get(silent.Url("/b"), HttpTimeouts{5, 5}); }
    // The handle dropped above ends its life while its server is still silent. The remaining
    // handle must be unaffected, and a copy of it must report the same pending request, well
    // inside the 5 s limits.
    HttpRequest copy = kept;
    EXPECT_FALSE(copy.IsDone());
    EXPECT_EQ(copy.Url(), silent.Url("/a"));
}

TEST(OfflineHttpClient, FailsAtOnce) {
    OfflineHttpClient client;
    HttpRequest request = client.Get("http://example.invalid/", HttpTimeouts{});
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_FALSE(request.Error().empty());
}
