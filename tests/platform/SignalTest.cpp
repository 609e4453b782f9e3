// Signals: listeners hear emits in connection order until their connection goes, and an emit
// stays sound while listeners come and go (or the emitter itself goes) under it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace delvyn {
namespace {

TEST(SignalTest, ListenersHearEveryEmitInTheOrderTheyConnected) {
    Signal<std::string, int> said;
    std::vector<std::string> heard;
    Connection first = said.Connect(
        [&](const std::string& word, int n) { heard.push_back("a:" + word + std::to_string(n)); });
    Connection second = said.Connect(
        [&](const std::string& word, int n) { heard.push_back("b:" + word + std::to_string(n)); });
    said.Emit("x", 1);
    said.Emit("y", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:x1", "b:x1", "a:y2", "b:y2"}));
}

TEST(SignalTest, AConnectionDisconnectsWhenDestroyedMovedOverOrAsked) {
    Signal<> ping;
    int a = 0, b = 0, c = 0;
    Connection kept = ping.Connect([&] { ++a; });
    {
        Connection scoped = ping.Connect([&] { ++b; });
        ping.Emit();
    }
    Connection moved = ping.Connect([&] { ++c; });
    Connection taker = std::move(moved);
    EXPECT_FALSE(moved.Connected());  // NOLINT(bugprone-use-after-move): a moved-from connection is empty
    EXPECT_TRUE(taker.Connected());
    ping.Emit();
    taker = Connection();  // moving an empty one over drops the listener
    ping.Emit();
    kept.Disconnect();
    ping.Emit();
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(ping.ListenerCount(), 0u);
}

TEST(SignalTest, AListenerMayDisconnectItselfAndOthersDuringAnEmit) {
    Signal<> ping;
    std::vector<std::string> heard;
    Connection first, second, third;
    first = ping.Connect([&] {
        heard.push_back("first");
        first.Disconnect();
        third.Disconnect();
    });
    second = ping.Connect([&] { heard.push_back("second"); });
    third = ping.Connect([&] { heard.push_back("third"); });
    ping.Emit();
    ping.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

TEST(SignalTest, ListenersConnectedDuringAnEmitHearOnlyTheNextOne) {
    Signal<int> count;
    std::vector<int> late;
    std::vector<Connection> connections;
    connections.push_back(count.Connect([&](int n) {
        if (n == 1) connections.push_back(count.Connect([&](int m) { late.push_back(m); }));
    }));
    count.Emit(1);
    count.Emit(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SignalTest, TheEmitterMayGoDuringAnEmitAndConnectionsMayOutliveIt) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    Connection closer = signal->Connect([&] { signal.reset(); });
    Connection later = signal->Connect([&] { ++after; });
    signal->Emit();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 1);  // the emit that began still reaches the listeners it had
    EXPECT_FALSE(later.Connected());
    later.Disconnect();  // nothing left to leave
}

}  // namespace
}  // namespace delvyn
