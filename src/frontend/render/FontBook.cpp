/*
 * Opens fonts on demand and keeps one handle per clamped size and weight until the book is
 * destroyed. When the regular file cannot be opened, the bold one is tried in its place. Callers
 * borrow the handles and must not close them.
 */
#include "frontend/render/FontBook.h"

#include <algorithm>

#include "common/DebugLog.h"
#include "platform/ShippedData.h"

namespace delvyn {

std::string FontBook::RegularPath() { return ShippedData::Path(std::string("fonts/") + REGULAR_FILE); }

std::string FontBook::BoldPath() { return ShippedData::Path(std::string("fonts/") + BOLD_FILE); }

FontBook::FontBook(std::string regularPath, std::string bold)
    : regular(std::move(regularPath)), boldPath(std::move(bold)) {}

FontBook::~FontBook() {
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontBook::Font(int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 2 and 6 share one font.
    const int size = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    const auto key = std::make_pair(size, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string& path = bold ? boldPath : regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    // The insert succeeds only the first time a path fails, which limits the log to one line per
    // file.
    if (!font && missing.insert(path).second) AddToLog("FONT " + path + " cannot be opened: " + TTF_GetError());
    // Text in the bold face reads better than no text at all.
    if (!font && path != boldPath) font = TTF_OpenFont(boldPath.c_str(), size);
    if (!font && missing.insert(boldPath).second) AddToLog("FONT " + boldPath + " cannot be opened: " + TTF_GetError());
    // Stored under the weight asked for, even when it is the bold fallback or null, so a failure
    // is not retried at this size.
    fonts[key] = font;
    return font;
}

}  // namespace delvyn
