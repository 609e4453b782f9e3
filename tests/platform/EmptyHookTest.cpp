// An empty hook says once, on the developer log, that its feature is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/DebugLog.h"
#include "platform/EmptyHook.h"
#include "town/TownHooks.h"

namespace delvyn {
namespace {

TEST(EmptyHookTest, EachEmptyHookIsReportedOnceByName) {
    std::vector<std::string> lines;
    DebugLog::SetDeveloperSink([&](const std::string& line) { lines.push_back(line); });
    ReportEmptyHook("TestHooks::missingFeature");
    // The same name again adds no line, so three reports leave two.
    ReportEmptyHook("TestHooks::missingFeature");
    ReportEmptyHook("TestHooks::otherFeature");
    // The sink writes to the local vector by reference, so it is taken out before the vector goes,
    // and ahead of the ASSERT, which leaves the test early when it fails.
    DebugLog::SetDeveloperSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("TestHooks::missingFeature"), std::string::npos);
    EXPECT_NE(lines[1].find("TestHooks::otherFeature"), std::string::npos);
}

TEST(EmptyHookTest, TheTownsCallsSkipAnEmptyHookSayingSoAndRunAFilledOneQuietly) {
    std::vector<std::string> lines;
    DebugLog::SetDeveloperSink([&](const std::string& line) { lines.push_back(line); });
    // Each name here is used for the first time, since a name already reported would add no line.
    TownHooks::Run({}, "TestTownHooks::emptyCommand");
    EXPECT_FALSE(TownHooks::Ask({}, "TestTownHooks::emptyQuestion")) << "an empty question answers no";
    // Calling an empty std::function throws std::bad_function_call, so a hook that returns a value
    // is checked first, and here the answer is no.
    EXPECT_FALSE(TownHooks::Filled(std::function<int()>{}, "TestTownHooks::emptyValue"));
    int ran = 0;
    TownHooks::Run([&] { ++ran; }, "TestTownHooks::filledCommand");
    EXPECT_TRUE(TownHooks::Ask([] { return true; }, "TestTownHooks::filledQuestion"));
    DebugLog::SetDeveloperSink({});
    EXPECT_EQ(ran, 1);
    // The three empty hooks gave a line each, the two filled ones none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("TestTownHooks::emptyCommand"), std::string::npos);
    EXPECT_NE(lines[1].find("TestTownHooks::emptyQuestion"), std::string::npos);
    EXPECT_NE(lines[2].find("TestTownHooks::emptyValue"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
