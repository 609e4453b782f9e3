/*
 * Collects the changed rectangles of a frame and keeps them few and apart. Reset sets the output
 * size and must come before the first Add, which clips to that size. Add then joins the new piece
 * with its neighbours, and if there are still more than MAX_RECTS it forces the cheapest pair
 * together. After each Add no two rectangles overlap or touch, which Full relies on when it sums
 * their areas.
 */
#include "frontend/render/DirtyRegion.h"

#include <algorithm>

namespace delvyn {

namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// Touching or overlapping, or so close that one rectangle costs about as much as two.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
    // SDL counts only shared pixels as an intersection, so one side is grown by a pixel: columns 0
    // to 9 and 10 to 19 then meet.
    SDL_Rect grownA{a.x - 1, a.y - 1, a.w + 2, a.h + 2};
    if (SDL_HasIntersection(&grownA, &b)) return true;
    const SDL_Rect both = Union(a, b);
    // Joins when the union is at most a quarter larger than both areas. Two 10 x 10 squares side
    // by side with a gap of 2 make 220 against a limit of 250 and merge; a gap of 6 makes 260 and
    // they stay apart.
    return static_cast<long long>(both.w) * both.h <=
           (static_cast<long long>(a.w) * a.h + static_cast<long long>(b.w) * b.h) * 5 / 4;
}

}  // namespace

void DirtyRegion::Reset(int outputWidth, int outputHeight) {
    width = outputWidth;
    height = outputHeight;
    full = false;
    rects.clear();
}

void DirtyRegion::Add(const SDL_Rect& rect) {
    if (full) return;
    const SDL_Rect output{0, 0, width, height};
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &output, &clipped)) return;
    rects.push_back(clipped);
    MergeInto(rects.size() - 1);
    if (rects.size() > MAX_RECTS) {
        // Too many pieces: the two that grow least when joined become one.
        size_t bestA = 0, bestB = 1;
        long long bestGrowth = -1;
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const long long growth = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
                // Growth is not negative, because the rectangles are disjoint by now; -1 can
                // therefore mean that no pair has been tried yet.
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        rects[bestA] = Union(rects[bestA], rects[bestB]);
        // bestB is greater than bestA, so erasing it leaves bestA pointing at the joined
        // rectangle.
        rects.erase(rects.begin() + static_cast<long>(bestB));
        MergeInto(bestA);
    }
}

void DirtyRegion::MergeInto(size_t index) {
    // Joining two rectangles can make the result touch others: keep joining until none does.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t other = 0; other < rects.size(); ++other) {
            if (other == index || !WorthMerging(rects[index], rects[other])) continue;
            rects[index] = Union(rects[index], rects[other]);
            rects.erase(rects.begin() + static_cast<long>(other));
            // Erasing an earlier element shifts the rest down: index 3 becomes 2 when element 1
            // goes.
            if (other < index) --index;
            merged = true;
            break;
        }
    }
}

bool DirtyRegion::Full() const {
    if (full) return true;
    long long area = 0;
    for (const SDL_Rect& r : rects) area += Area(r);
    // No pixel is counted twice, since the rectangles do not overlap. On a 1000 x 500 output,
    // 300000 dirty pixels make it full.
    return static_cast<double>(area) >= FULL_SHARE * static_cast<double>(width) * height;
}

}  // namespace delvyn
