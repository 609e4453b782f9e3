#pragma once
// HTTP as the backend client needs it: GET and POST with a raw UTF-8 body and one request header,
// answered on the main thread, in the frame the request finished.
#include <functional>
#include <map>
#include <string>

namespace delvyn {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;        // sent as application/json, UTF-8
    std::string headerName;  // one optional extra header
    std::string headerValue;
    double timeoutSeconds = 20.0;
};

struct HttpResponse {
    long status = 0;  // 0 when no answer arrived
    std::string body;
    bool networkError = false;                   // could not connect, timed out, connection dropped
    bool httpError = false;                      // an answer arrived with a status of 400 or more
    std::string error;                           // what went wrong, for the log
    std::map<std::string, std::string> headers;  // names lower-cased
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void Send(HttpRequest request, HttpCallback done) = 0;
    // Called once per frame by the frame loop; finished requests call back from here.
    virtual void Poll() = 0;
    virtual int PendingCount() const = 0;
};

}  // namespace delvyn
