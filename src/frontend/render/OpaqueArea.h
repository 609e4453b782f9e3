#pragma once
// The largest fully opaque band of a picture: a rectangle of pixels with alpha 255, found from
// its widest opaque row and grown up and down. Where a picture is drawn without transparency
// (no alpha modulation, no rotation) that part can be copied instead of blended, and whatever
// lies wholly under it need not be drawn at all.
#include <SDL.h>

namespace delvyn {

class OpaqueArea {
public:
    // In the surface's pixels; empty (w = 0) when it has no worthwhile opaque part.
    static SDL_Rect Of(SDL_Surface* surface);
};

}  // namespace delvyn
