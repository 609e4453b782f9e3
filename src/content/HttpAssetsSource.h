#pragma once
// The "assets" request made directly with the HTTP client: GET <base URL>assets. Answer classes, in
// this order: refused (status 400 or 500) and failed (no answer, or any other status from 400 up)
// both give none; otherwise the body is read, and a body that is not a JSON object gives none too.
#include <string>

#include "content/AssetsSource.h"
#include "platform/Http.h"

namespace delvyn {

class HttpAssetsSource : public AssetsSource {
public:
    static constexpr const char* ASSETS_PATH = "assets";

    // baseUrl is the backend's address; a missing final "/" is added.
    HttpAssetsSource(HttpClient& http, std::string baseUrl);

    void GetAssets(Callback returnDict) override;

    const std::string& BaseUrl() const { return baseUrl; }
    // The document of a finished request, or none (see above).
    static std::optional<Json> DocumentFromResponse(const HttpResponse& response);

private:
    HttpClient& http;
    std::string baseUrl;
};

}  // namespace delvyn
