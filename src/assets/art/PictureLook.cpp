/*
 * Converts picture frames to and from the lowercase words that name them. The two lists must stay
 * in step, so that a frame's name parses back to the same frame.
 */
#include "assets/art/PictureLook.h"

namespace delvyn {

std::optional<PictureFrame> PictureLook::ParseFrame(std::string_view text) {
    if (text == "card") return PictureFrame::Card;
    if (text == "plate") return PictureFrame::Plate;
    if (text == "round") return PictureFrame::Round;
    if (text == "none") return PictureFrame::None;
    if (text == "face") return PictureFrame::Face;
    if (text == "border") return PictureFrame::Border;
    if (text == "backdrop") return PictureFrame::Backdrop;
    if (text == "bar") return PictureFrame::Bar;
    // Matching is exact, so "Card" or an empty text gives no frame rather than a default.
    return std::nullopt;
}

const char* PictureLook::FrameName(PictureFrame frame) {
    switch (frame) {
        case PictureFrame::Card: return "card";
        case PictureFrame::Plate: return "plate";
        case PictureFrame::Round: return "round";
        case PictureFrame::None: return "none";
        case PictureFrame::Face: return "face";
        case PictureFrame::Border: return "border";
        case PictureFrame::Backdrop: return "backdrop";
        case PictureFrame::Bar: return "bar";
    }
    // Reached only by a value outside the enum.
    return "card";
}

}  // namespace delvyn
