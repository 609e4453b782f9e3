#pragma once
// Opens nothing: records the addresses the game asked to open, so tests can check the links.
#include <string>
#include <vector>

#include "platform/Web.h"

namespace delvyn {

class RecordingWebOpener : public WebOpener {
public:
    // Records openable addresses and returns true; refuses the rest as the desktop opener does.
    bool Open(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return opened; }
    const std::vector<std::string>& Refused() const { return refused; }

private:
    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

}  // namespace delvyn
