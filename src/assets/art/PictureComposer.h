#pragma once
// Composes a built-in picture: the frame drawn in code (PictureLook lists the kinds) in shades of
// the picture's colours, a soft glow of the icon's colour, and the icon with a dark outline and
// drop shadow so its silhouette reads on any background. The icon arrives already rasterised in its colour; this class never needs a renderer.
#include "assets/art/PictureLook.h"
#include "assets/art/PixelCanvas.h"

namespace delvyn {

class PictureComposer {
public:
    static constexpr float BACKDROP_ICON_OPACITY = 0.16f;

    // The square area (in canvas pixels) the icon fills in a picture of this frame and size.
    static Rect IconBox(PictureFrame frame, int width, int height);
    // The size a frame looks best at, for a picture about `size` pixels wide.
    static void PreferredSize(PictureFrame frame, int size, int& width, int& height);

    // An empty icon draws the frame alone.
    static PixelCanvas Compose(const PictureLook& look, const PixelCanvas& icon, int width, int height);
    static void PaintFrame(PixelCanvas& canvas, const PictureLook& look);
    static void PaintIcon(PixelCanvas& canvas, const PictureLook& look, const PixelCanvas& icon);
    // What a missing picture looks like: loud magenta and black, impossible to overlook.
    static PixelCanvas Placeholder(int width, int height);
};

}  // namespace delvyn
