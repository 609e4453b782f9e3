/*
 * Finds one rectangle of fully opaque pixels in a surface. It takes the widest opaque run found in
 * a single row, then extends that run up and down while the rows stay opaque across it. The result
 * is a good band, not always the largest: a narrower but much taller one can be missed. An empty
 * rectangle means there is none worth using.
 */
#include "frontend/render/OpaqueArea.h"

namespace delvyn {

namespace {

constexpr int MIN_SIDE = 8;  // smaller bands save less than the extra blits cost

bool RowOpaque(const Uint32* row, int left, int right, Uint32 alphaMask) {
    for (int x = left; x < right; ++x) {
        if ((row[x] & alphaMask) != alphaMask) return false;
    }
    return true;
}

}  // namespace

SDL_Rect OpaqueArea::Of(SDL_Surface* surface) {
    const SDL_Rect none{0, 0, 0, 0};
    // The rows are read as 32-bit pixels and tested against the alpha mask, so other formats give
    // no band.
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return none;
    if (SDL_LockSurface(surface) != 0) return none;
    const Uint32 alphaMask = surface->format->Amask;
    auto rowAt = [surface](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                               static_cast<size_t>(y) * surface->pitch);
    };
    // The widest run of opaque pixels in any row (the middle row wins ties: bands grow both ways).
    int bestLeft = 0, bestRight = 0, bestRow = -1;
    for (int i = 0; i < surface->h; ++i) {
        // Visits rows from the middle outwards: a height of 5 gives 2, 1, 3, 0, 4.
        const int y = (surface->h / 2 + (i % 2 ? -(i + 1) / 2 : i / 2));
        if (y < 0 || y >= surface->h) continue;
        const Uint32* row = rowAt(y);
        for (int x = 0; x < surface->w;) {
            if ((row[x] & alphaMask) != alphaMask) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < surface->w && (row[x] & alphaMask) == alphaMask) ++x;
            // Strictly wider, so on a tie the row visited earlier, nearer the middle, is kept.
            if (x - start > bestRight - bestLeft) {
                bestLeft = start;
                bestRight = x;
                bestRow = y;
            }
        }
    }
    SDL_Rect band = none;
    if (bestRow >= 0 && bestRight - bestLeft >= MIN_SIDE) {
        // The columns stay fixed while the band grows; bottom is exclusive, so it starts as one
        // row.
        int top = bestRow, bottom = bestRow + 1;
        while (top > 0 && RowOpaque(rowAt(top - 1), bestLeft, bestRight, alphaMask)) --top;
        while (bottom < surface->h && RowOpaque(rowAt(bottom), bestLeft, bestRight, alphaMask)) ++bottom;
        if (bottom - top >= MIN_SIDE) band = SDL_Rect{bestLeft, top, bestRight - bestLeft, bottom - top};
    }
    SDL_UnlockSurface(surface);
    return band;
}

}  // namespace delvyn
