#pragma once
// The game's fonts from the Debian font packages, opened once per pixel size and weight. Owned by
// the desktop front end; needs TTF_Init.
#include <map>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace delvyn {

class FontBook {
public:
    static constexpr const char* REGULAR_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int MIN_SIZE = 6;
    static constexpr int MAX_SIZE = 400;

    FontBook(std::string regularPath = REGULAR_PATH, std::string boldPath = BOLD_PATH);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Null (logged once) when the font file cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);

private:
    std::string regular;
    std::string boldPath;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
};

}  // namespace delvyn
