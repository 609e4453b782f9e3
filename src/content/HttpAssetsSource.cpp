/*
 * Fetches the content document over HTTP. GetAssets sends one GET request, and when the response
 * arrives it goes through DocumentFromResponse and the result to the caller's callback. An empty
 * optional stands for every kind of failure, so the callback cannot tell them apart.
 */
#include "content/HttpAssetsSource.h"

#include <utility>

#include "common/DebugLog.h"
#include "platform/Json.h"

namespace delvyn {

// "host/api" becomes "host/api/", so the request goes to "host/api/assets". An empty address stays
// empty, since back() must not be called on an empty string.
HttpAssetsSource::HttpAssetsSource(HttpClient& client, std::string url) : http(client), baseUrl(std::move(url)) {
    if (!baseUrl.empty() && baseUrl.back() != '/') baseUrl += '/';
}

void HttpAssetsSource::GetAssets(Callback returnDict) {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = baseUrl + ASSETS_PATH;
    // The lambda owns the callback and does not capture this, so handling the response does not
    // touch this object.
    http.Send(std::move(request),
              [done = std::move(returnDict)](const HttpResponse& response) { done(DocumentFromResponse(response)); });
}

std::optional<Json> HttpAssetsSource::DocumentFromResponse(const HttpResponse& response) {
    bool refused = response.status == 400 || response.status == 500;
    // Status 0 counts as failed even when both error flags are clear. A status such as 204 or 302
    // without a flag passes, and is then judged by its body.
    bool failed = response.networkError || response.httpError || response.status >= 400 || response.status == 0;
    if (refused || failed) return std::nullopt;
    std::optional<Json> document = ParseJson(response.body);
    if (!document || !document->is_object()) {
        AddToLog("ASSETS ANSWER IS NOT A JSON OBJECT");
        return std::nullopt;
    }
    return document;
}

}  // namespace delvyn
