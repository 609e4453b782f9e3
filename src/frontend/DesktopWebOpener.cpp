/*
 * Hands an address to SDL_OpenURL only once it has passed the http and https check, and logs the
 * reason whenever it returns false.
 */
#include "frontend/DesktopWebOpener.h"

#include <SDL.h>

#include "common/DebugLog.h"

namespace delvyn {

bool DesktopWebOpener::Open(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        AddToLog("Refused to open a web address that is not a plain http or https address");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        AddToLog(std::string("Could not open web address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace delvyn
