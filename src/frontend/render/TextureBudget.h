#pragma once
// How many bytes of texture pixels the renderer keeps between frames, and how they are shared out
// among the pictures, the painted shapes and the texts. Everything a frame shows is kept whatever
// the budget; the budget bounds what is kept for later screens. A 540x960 window's full-screen
// picture is 2 MB, so the default keeps a couple of screens' worth of each kind. Set from the
// command line (--texture-budget) or left at the default.
#include <cstddef>

#include "app/AppOptions.h"

namespace delvyn {

struct TextureBudget {
    static constexpr int DEFAULT_MB = AppOptions::DEFAULT_TEXTURE_BUDGET_MB;

    size_t totalBytes = static_cast<size_t>(DEFAULT_MB) << 20;

    static TextureBudget OfMegabytes(int megabytes) {
        return TextureBudget{static_cast<size_t>(megabytes > 0 ? megabytes : DEFAULT_MB) << 20};
    }
    size_t PictureBytes() const { return totalBytes / 2; }
    size_t ShapeBytes() const { return totalBytes * 3 / 10; }
    size_t TextBytes() const { return totalBytes - PictureBytes() - ShapeBytes(); }
};

}  // namespace delvyn
