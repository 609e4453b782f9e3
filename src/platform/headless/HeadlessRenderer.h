#pragma once
// The renderer of headless runs: the scene is kept and sorted, nothing is drawn.
#include "platform/Engine.h"

namespace delvyn {

class HeadlessRenderer : public Renderer {
public:
    void Draw() override { ++frames; }
    long long Frames() const { return frames; }

private:
    long long frames = 0;
};

}  // namespace delvyn
