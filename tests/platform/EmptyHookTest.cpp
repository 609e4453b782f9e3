// An empty hook says once, on the developer log, that its feature is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DebugLog.h"
#include "platform/EmptyHook.h"

namespace delvyn {
namespace {

TEST(EmptyHookTest, EachEmptyHookIsReportedOnceByName) {
    std::vector<std::string> lines;
    DebugLog::SetDeveloperSink([&](const std::string& line) { lines.push_back(line); });
    ReportEmptyHook("TestHooks::missingFeature");
    ReportEmptyHook("TestHooks::missingFeature");
    ReportEmptyHook("TestHooks::otherFeature");
    DebugLog::SetDeveloperSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("TestHooks::missingFeature"), std::string::npos);
    EXPECT_NE(lines[1].find("TestHooks::otherFeature"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
