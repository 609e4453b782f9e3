/*
 * Exercises a cache that holds values against a byte budget and hands each dropped value to a
 * release callback. Add and Use mark an entry as drawn in the current frame, and EndFrame is where
 * entries are dropped for size or age. The tests therefore run in frames and compare the order of
 * releases with the bytes left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ByteBudgetCache.h"

namespace delvyn {
namespace {

// Values are names; the fixture records what was released, in order.
class ByteBudgetCacheTest : public ::testing::Test {
protected:
    std::vector<std::string> released;
    // A budget of 100 bytes and a keeping time of 5 frames. The callback writes to released, which
    // must be declared first so that it outlives the cache.
    ByteBudgetCache<std::string, std::string> cache{100, 5, [this](std::string& value) { released.push_back(value); }};
};

TEST_F(ByteBudgetCacheTest, DropsTheLeastRecentlyDrawnUntilItFits) {
    for (const char* name : {"a", "b", "c"}) {
        cache.Add(name, name, 30);
        cache.EndFrame();
    }
    EXPECT_TRUE(released.empty());
    ASSERT_NE(cache.Use("a"), nullptr);  // drawn again: now b is the oldest
    // 90 + 30 = 120 bytes is over the budget; dropping b brings it back to 90.
    cache.Add("d", "d", 30);
    cache.EndFrame();
    EXPECT_EQ(released, (std::vector<std::string>{"b"}));
    ASSERT_NE(cache.Use("d"), nullptr);
    // 90 + 50 = 140: dropping c leaves 110, still too much, so a goes as well and 80 remain.
    cache.Add("e", "e", 50);
    cache.EndFrame();
    EXPECT_EQ(released, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(cache.Bytes(), 80u);
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(*cache.Peek("d"), "d");
    EXPECT_EQ(cache.Peek("a"), nullptr);
}

TEST_F(ByteBudgetCacheTest, NeverDropsWhatTheEndingFrameDrew) {
    for (const char* name : {"a", "b", "c"}) cache.Add(name, name, 60);
    cache.EndFrame();
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(cache.Bytes(), 180u);  // over budget, but all of it is on screen
    // Only c is drawn in this frame. Dropping one of the others would leave 120 bytes, so both go.
    ASSERT_NE(cache.Use("c"), nullptr);
    cache.EndFrame();
    EXPECT_EQ(released.size(), 2u);
    EXPECT_EQ(cache.Bytes(), 60u);
    EXPECT_NE(cache.Peek("c"), nullptr);
}

TEST_F(ByteBudgetCacheTest, DropsWhatNobodyDrewForTheKeepingTime) {
    cache.Add("old", "old", 1);
    cache.Add("kept", "kept", 1);
    // Two bytes are far below the budget, so age alone decides. "old" survives five frame ends and
    // is released at the sixth, the one for frame 5.
    for (int frame = 0; frame <= 5; ++frame) {
        EXPECT_TRUE(released.empty()) << "frame " << frame;
        cache.Use("kept");
        cache.EndFrame();
    }
    EXPECT_EQ(released, (std::vector<std::string>{"old"}));
    EXPECT_EQ(cache.Bytes(), 1u);
    EXPECT_NE(cache.Peek("kept"), nullptr);
}

TEST_F(ByteBudgetCacheTest, ReplacingAKeyReleasesTheOldValueAndItsBytes) {
    cache.Add("a", "first", 50);
    cache.Add("a", "second", 20);
    EXPECT_EQ(released, (std::vector<std::string>{"first"}));
    EXPECT_EQ(cache.Bytes(), 20u);
    EXPECT_EQ(*cache.Use("a"), "second");
    EXPECT_EQ(cache.Use("missing"), nullptr);
}

TEST_F(ByteBudgetCacheTest, ClearAndTheEndReleaseEverything) {
    std::vector<std::string> gone;
    {
        // The inner scope destroys both caches before the last check; gone lives outside it
        // because the callback still runs then.
        ByteBudgetCache<int, std::string> owned(10, 5, [&gone](std::string& value) { gone.push_back(value); });
        owned.Add(1, "one", 4);
        owned.Add(2, "two", 4);
        owned.Clear();
        EXPECT_EQ(gone.size(), 2u);
        EXPECT_EQ(owned.Bytes(), 0u);
        owned.Add(3, "three", 4);
        ByteBudgetCache<int, std::string> moved(std::move(owned));
        EXPECT_EQ(moved.Bytes(), 4u);
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"one", "two", "three"}));  // released once, by the new owner
}

}  // namespace
}  // namespace delvyn
