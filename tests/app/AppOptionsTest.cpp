/*
 * Turns argument lists into AppOptions and checks both ways that can end. Good arguments must
 * reach their typed fields, and an empty list must still give a result with defaults in it. Bad
 * arguments must give no options at all and leave a readable reason in the error string that was
 * passed in.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace delvyn {
namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    auto options = AppOptions::Parse({"--headless", "--automation", "--seed", "42", "--data-dir", "/tmp/d", "--data",
                                      "/opt/delvyn/share/delvyn", "--backend", "http://127.0.0.1:8080/", "--screenshot",
                                      "a.png", "--after", "2.5", "--texture-budget", "64"},
                                     error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->automation);
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->shippedDataDir, "/opt/delvyn/share/delvyn");
    EXPECT_EQ(options->backend, "http://127.0.0.1:8080/");
    EXPECT_EQ(options->screenshot, "a.png");
    EXPECT_DOUBLE_EQ(options->screenshotAfter, 2.5);
    EXPECT_EQ(options->textureBudgetMb, 64);
    EXPECT_EQ(AppOptions::Parse({}, error)->textureBudgetMb, AppOptions::DEFAULT_TEXTURE_BUDGET_MB);
}

TEST(AppOptionsTest, RefusesBadInputWithASentence) {
    struct Case {
        std::vector<std::string> args;
        std::string errorContains;
    };
    // Each fragment is the part of the message that must survive rewording. Zero falls below the
    // texture budget's range and 9000 above its top of 4096, while 2.5 is refused for not being
    // whole. --automation alone fails because it needs --headless beside it.
    const Case cases[] = {
        {{"--seed"}, "--seed needs"},           {{"--seed", "12x"}, "whole number"},
        {{"--data"}, "--data needs a folder"},  {{"--backend", "file:///etc/passwd"}, "http://"},
        {{"--after", "-1"}, "seconds"},         {{"--automation"}, "--headless"},
        {{"--fly"}, "Unknown option"},          {{"--texture-budget", "0"}, "megabytes from 1"},
        {{"--texture-budget", "9000"}, "4096"}, {{"--texture-budget", "2.5"}, "whole megabytes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.args, error));
        EXPECT_NE(error.find(c.errorContains), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace delvyn
