/*
 * Sorts each requested address into one of two lists and launches nothing.
 */
#include "platform/headless/RecordingWebOpener.h"

namespace delvyn {

bool RecordingWebOpener::Open(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        refused.push_back(url);
        return false;
    }
    opened.push_back(url);
    return true;
}

}  // namespace delvyn
