/*
 * Feeds argument lists to ParseCommandLine and checks the options and the error text that come
 * back. An empty error means success; the failure cases compare the whole message, so a change of
 * wording in the parser has to be made here too.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using quill::app::ParseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    // Values come in both forms, as the next argument (`--data-dir d`) and after an equals sign
    // (`--seed=42`), and flags without a value stand between them.
    const auto r = ParseCommandLine({"--headless", "--seconds", "2.5", "--seed=42", "--data-dir", "d",
                                     "--screenshot", "shot.png", "--sandbox=physics", "--size", "1280x720",
                                     "--bundle-url", "http://127.0.0.1:8080/packs", "--check", "--fps",

                                     "--record", "a.qrec", "--replay=b.qrec", "--report", "run.json"});
    // Stops the test on a parse error, before the optionals below are dereferenced.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_EQ(r.options.sandbox, "physics");
    EXPECT_EQ(r.options.width, 1280);
    EXPECT_EQ(r.options.height, 720);
    EXPECT_EQ(r.options.bundleUrl, "http://127.0.0.1:8080/packs");
    EXPECT_TRUE(r.options.check);
    EXPECT_TRUE(r.options.fps);
    EXPECT_EQ(r.options.record, "a.qrec");
    EXPECT_EQ(r.options.replay, "b.qrec");
    EXPECT_EQ(r.options.report, "run.json");
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The sizes fail in different ways: 1280 has no height, 10 is under the minimum of 64, and
    // -720 is negative.
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs a number of seconds, 0 or more"},
        {{"--seconds", "ten"}, "--seconds needs a number of seconds, 0 or more"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds, 0 or more"},
        {{"--seed", "-3"}, "--seed needs a whole number, 0 or more"},
        {{"--sandbox"}, "--sandbox needs a value"},
        {{"--bundle-url"}, "--bundle-url needs a value"},
        {{"--replay"}, "--replay needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--size", "1280"}, "--size needs a width and a height in pixels, such as 1280x720 (64 to 8192)"},
        {{"--size", "10x720"}, "--size needs a width and a height in pixels, such as 1280x720 (64 to 8192)"},
        {{"--size", "1280x-720"},
         "--size needs a width and a height in pixels, such as 1280x720 (64 to 8192)"},
    };
    // Printing the first argument tells which option failed; a case therefore needs at least one
    // argument.
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

TEST(CommandLine, DefaultsToTheWindowedGame) {
    const auto r = ParseCommandLine({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // Seconds is an optional, so not given stays distinct from a given 0.
    EXPECT_FALSE(r.options.seconds);
    EXPECT_FALSE(r.options.fps);
    EXPECT_TRUE(r.options.sandbox.empty());
}
