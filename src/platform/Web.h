#pragma once
// Opening a web address with the platform (app-store page, help pages).
#include <string>

namespace delvyn {

class WebOpener {
public:
    virtual ~WebOpener() = default;
    // Only http and https addresses are opened; anything else is refused and returns false.
    virtual bool Open(const std::string& url) = 0;
};

bool IsOpenableWebAddress(const std::string& url);

}  // namespace delvyn
