#pragma once
// Where the catalogue gets the content document from: the backend's "assets" request. The answer
// is the parsed document, or none when the request was refused or failed or the body was not a
// JSON object. The callback runs once, later, on the main thread.
#include <functional>
#include <optional>

#include "platform/JsonFwd.h"

namespace delvyn {

class AssetsSource {
public:
    using Callback = std::function<void(std::optional<Json> document)>;

    virtual ~AssetsSource() = default;
    virtual void GetAssets(Callback returnDict) = 0;
};

}  // namespace delvyn
