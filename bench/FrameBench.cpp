// One frame of the loop with a busy scene: 2,000 nodes (images and texts, a tenth of them
// tweening), 1,000 live timed sequences, the draw list built as the renderer would.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameApp.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"

namespace delvyn {
namespace {

constexpr int NODES = 2000;
constexpr int SEQUENCES = 1000;

struct Ticker : SequenceOwner {};

Sequence Pulse(Node& node, int phase) {
    // Each wakes a few times a second, like card and counter sequences do.
    while (true) {
        co_await Wait(0.05f + 0.001f * static_cast<float>(phase % 200));
        node.SetOpacity(node.Opacity() > 0.5f ? 0.4f : 1.0f);
    }
}

void BM_FrameStep(benchmark::State& state) {
    GameApp app(MakeMemoryPlatform(1), AppOptions{});
    Scene& scene = app.GetScene();
    TweenRunner& tweens = app.GetWorld().Get<TweenRunner>();
    Node& screen = scene.Root().AddChild("bench");
    std::vector<Node*> nodes;
    for (int i = 0; i < NODES; ++i) {
        Node& group = i % 20 == 0 ? screen.AddChild("group" + std::to_string(i)) : *nodes[static_cast<size_t>(i - i % 20)];
        Node& node = i % 20 == 0 ? group : group.AddChild("n" + std::to_string(i));
        const int row = i / 40;
        node.SetPosition(static_cast<float>(i % 40) * 25.0f, static_cast<float>(row) * 35.0f);
        node.SetSize(120, 60);
        if (i % 2 == 0) node.AddImage("card_frame");
        else node.AddText("<color=#FFE400>" + std::to_string(i * 37) + "</color> coins");
        if (i % 10 == 0) tweens.Scale(node, 1.2f, 0.8f).SetLoops(-1, LoopType::Yoyo);
        nodes.push_back(&node);
    }
    Ticker ticker;
    for (int i = 0; i < SEQUENCES; ++i) ticker.StartSequence(Pulse(*nodes[static_cast<size_t>(i)], i));

    auto& advance = app.GetPlatform().advanceClock;
    for (auto _ : state) {
        advance(1.0 / 60.0);
        app.Frame();
        benchmark::DoNotOptimize(scene.BuildDrawList().size());
    }
    state.counters["nodes"] = NODES;
    state.counters["sequences"] = SEQUENCES;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace delvyn
