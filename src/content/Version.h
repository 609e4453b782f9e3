#pragma once
// The content's version: dot-separated numbers, major first. Compared with the
// application's own version when the content is loaded (ContentVersion).
#include <string>

#include "platform/JsonFwd.h"

namespace delvyn {

struct Version {
    int VersionNumID = 0;
    std::string VersionNum;

    static const FieldTable<Version>& Fields();

    bool operator==(const Version&) const = default;
};

}  // namespace delvyn
