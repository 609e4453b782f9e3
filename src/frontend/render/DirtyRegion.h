#pragma once
// The parts of the output that must be drawn again this frame, in output pixels: a few
// rectangles, merged when they touch or when there would be too many. Past a share of the whole
// output the region is simply all of it.
#include <vector>

#include <SDL.h>

namespace delvyn {

class DirtyRegion {
public:
    static constexpr int MAX_RECTS = 8;
    static constexpr double FULL_SHARE = 0.6;  // above this much of the output, redraw it all

    void Reset(int outputWidth, int outputHeight);
    void Add(const SDL_Rect& rect);
    void AddAll() { full = true; }

    bool Empty() const { return !full && rects.empty(); }
    bool Full() const;
    const std::vector<SDL_Rect>& Rects() const { return rects; }

private:
    static long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }
    void MergeInto(size_t index);

    int width = 0, height = 0;
    bool full = false;
    std::vector<SDL_Rect> rects;
};

}  // namespace delvyn
