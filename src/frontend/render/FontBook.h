#pragma once
// The game's fonts (DejaVu, copied from the Debian font packages into the data folder's fonts/),
// opened once per pixel size and weight. Owned by the desktop front end; needs TTF_Init.
#include <map>
#include <set>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace delvyn {

class FontBook {
public:
    static constexpr const char* REGULAR_FILE = "DejaVuSansCondensed-Bold.ttf";
    static constexpr const char* BOLD_FILE = "DejaVuSans-Bold.ttf";
    static constexpr int MIN_SIZE = 6;
    static constexpr int MAX_SIZE = 400;

    // The font files in the data folder.
    static std::string RegularPath();
    static std::string BoldPath();

    FontBook(std::string regularPath = RegularPath(), std::string boldPath = BoldPath());
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Null (logged once) when the font file cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);
    // The font files asked for so far that could not be opened.
    const std::set<std::string>& Missing() const { return missing; }

private:
    std::string regular;
    std::string boldPath;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::set<std::string> missing;
};

}  // namespace delvyn
