#pragma once
// Opens web addresses in the player's browser through SDL_OpenURL, which hands the address to the
// platform's opener as one argument; no shell ever sees it. Only http and https addresses go out.
#include <string>

#include "platform/Web.h"

namespace delvyn {

class DesktopWebOpener : public WebOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace delvyn
