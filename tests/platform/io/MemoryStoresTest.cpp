#include <gtest/gtest.h>

#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"

namespace delvyn {
namespace {

TEST(MemoryKeyValueStoreTest, TypedValuesWithFallbacks) {
    MemoryKeyValueStore store;
    store.SetInt("STREAK_READY", 1);
    store.SetFloat("BGMUSIC_VOLUME_ADJUSTMENT", 0.25f);
    store.SetString("ASSETS", "{\"Version\":3}");

    EXPECT_EQ(store.GetInt("STREAK_READY"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("BGMUSIC_VOLUME_ADJUSTMENT"), 0.25f);
    EXPECT_EQ(store.GetString("ASSETS"), "{\"Version\":3}");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    // Another type than was written reads as the fallback.
    EXPECT_EQ(store.GetInt("ASSETS", -1), -1);
    // The key holds an integer, and it is not converted to text.
    EXPECT_EQ(store.GetString("STREAK_READY", "none"), "none");

    // A key holds one value: writing a string replaces the integer, so reading an integer now
    // gives the fallback.
    store.SetString("STREAK_READY", "now a string");
    EXPECT_EQ(store.GetInt("STREAK_READY", -1), -1);
    store.DeleteKey("ASSETS");
    EXPECT_FALSE(store.HasKey("ASSETS"));
    EXPECT_TRUE(store.HasKey("STREAK_READY"));
}

TEST(MemorySecureStoreTest, StoresAndCanBeMadeToFail) {
    MemorySecureStore store;
    EXPECT_FALSE(store.Get("LOCAL_PLAYER"));
    EXPECT_TRUE(store.Set("LOCAL_PLAYER", "{}"));
    EXPECT_EQ(store.Get("LOCAL_PLAYER"), "{}");

    store.SetFailWrites(true);
    // A refused write returns false, keeps the old value and is not counted, so WriteCount stays
    // at 1.
    EXPECT_FALSE(store.Set("LOCAL_PLAYER", "{\"Level\":2}"));
    EXPECT_EQ(store.Get("LOCAL_PLAYER"), "{}");
    EXPECT_EQ(store.WriteCount(), 1);

    store.Delete("LOCAL_PLAYER");
    EXPECT_FALSE(store.Get("LOCAL_PLAYER"));
}

}  // namespace
}  // namespace delvyn
