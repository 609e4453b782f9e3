/*
 * Turns requests into libcurl transfers and their outcomes into responses. Send passes the request
 * to Prepare, which builds a Transfer that owns the memory libcurl keeps pointers into; it then
 * waits in the transfers map under its easy handle, while a request that cannot start becomes a
 * ready-made error in refused. Poll drives the map, lets Finish convert what has ended, and runs
 * the callbacks last. An easy handle has to leave the multi handle before its Transfer is
 * destroyed, both in Poll and in the destructor.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace delvyn {

namespace {

constexpr const char* JSON_CONTENT_TYPE = "Content-Type: application/json; charset=utf-8";

// The static is initialised on the first call and its result kept, so after a failure every later
// construction throws as well instead of trying again.
void InitialiseCurlOnce() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) throw std::runtime_error("libcurl could not be initialised");
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 0x7F may be.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// A header name is an HTTP token; a value may not break the line. Anything else could smuggle
// extra headers into the request.
bool IsHeaderToken(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// An empty value passes. NUL is refused along with the line breaks because AddHeader hands the
// line over as a C string, which would end at it.
bool IsHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](unsigned char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// Truncates: 1.5 becomes 1500, but 0.0004 becomes 0, so Prepare raises the result to at least 1.
long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0); }

// The embedded backend listens on the loopback address; a configured proxy must never carry that.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value && *value) return list + "," + value;
    }
    return list;
}

}  // namespace

// One request in flight. It lives on the heap and must not move, because libcurl holds its address
// for the callbacks as well as pointers to the request body, the header list and errorText.
struct CurlHttp::Transfer {
    HttpRequest request;
    HttpCallback done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::map<std::string, std::string> responseHeaders;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list. The members,
    // errorText among them, outlive this body, so cleanup can still write to them.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool AddHeader(const std::string& line) {
        // On failure curl_slist_append returns null and leaves the old list intact, so headers is
        // replaced only on success and the destructor can still free it.
        curl_slist* grown = curl_slist_append(headers, line.c_str());
        if (!grown) return false;
        headers = grown;
        return true;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // Checked before appending, so the body cannot pass the limit: exactly 33554432 bytes are
        // accepted, one more is not. The flag lets Finish tell this abort from other write errors.
        if (transfer->body.size() + bytes > MAX_RESPONSE_BYTES) {
            transfer->tooLarge = true;
            return 0;  // aborts the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    // Called by libcurl with one header line at a time, not NUL-terminated. "Content-Type:
    // text/html\r\n" is stored as "content-type" with the value "text/html", so lookups must use
    // lower-case names. Returning anything but the full byte count would abort the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        const std::string_view line(data, bytes);
        if (line.rfind("HTTP/", 0) == 0) {
            transfer->responseHeaders.clear();  // a new answer begins (after "100 Continue", say)
            return bytes;
        }
        const size_t colon = line.find(':');
        // Skips the blank line that ends the headers and anything else without a name.
        if (colon == std::string_view::npos || colon == 0) return bytes;
        const std::string name = Lowered(Trimmed(line.substr(0, colon)));
        const std::string value(Trimmed(line.substr(colon + 1)));
        auto [it, inserted] = transfer->responseHeaders.emplace(name, value);
        if (!inserted) it->second += ", " + value;  // repeated headers combine as one list
        return bytes;
    }
};

CurlHttp::CurlHttp() {
    InitialiseCurlOnce();
    noProxy = NoProxyList();
    multi = curl_multi_init();
    if (!multi) throw std::runtime_error("libcurl could not start a transfer set");
}

CurlHttp::~CurlHttp() {
    // Takes the handles out of the set while they are still alive; clearing the map then frees
    // them, and the set itself goes last.
    for (auto& [easy, transfer] : transfers) curl_multi_remove_handle(static_cast<CURLM*>(multi), easy);
    transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

// Builds a transfer ready to join the set, or returns null with the reason in error. An early
// return frees whatever was already set up, through the Transfer's destructor.
std::unique_ptr<CurlHttp::Transfer> CurlHttp::Prepare(HttpRequest request, HttpCallback done, std::string& error) {
    auto transfer = std::make_unique<Transfer>();
    // Moved in before any option is set: libcurl does not copy the body given to
    // CURLOPT_POSTFIELDS, so it must belong to the Transfer.
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    const HttpRequest& r = transfer->request;

    const bool hasExtraHeader = !r.headerName.empty();
    if (hasExtraHeader && (!IsHeaderToken(r.headerName) || !IsHeaderValue(r.headerValue))) {
        error = "Refused a request header with characters that are not allowed";
        return nullptr;
    }
    transfer->easy = curl_easy_init();
    if (!transfer->easy) {
        error = "libcurl could not start a transfer";
        return nullptr;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Delvyn/" DELVYN_APP_VERSION);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (r.timeoutSeconds > 0.0) {
        // Zero would mean no limit to libcurl, hence the minimum of 1 ms. A 30 second timeout
        // gives 30000 in all and 10000 for connecting; 4 seconds gives 4000 for both. A timeout of
        // zero or less leaves libcurl's defaults in place.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, Milliseconds(r.timeoutSeconds)));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         std::max(1L, Milliseconds(std::min(r.timeoutSeconds, CONNECT_TIMEOUT_SECONDS))));
    }

    bool headersOk = true;
    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // With the size given, libcurl does not measure the body with strlen, so a body containing
        // NUL bytes is sent whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        // The JSON type is a default: a caller's own Content-Type, in whatever letter case, takes
        // its place so that two are not sent.
        if (!hasExtraHeader || Lowered(r.headerName) != "content-type") headersOk = transfer->AddHeader(JSON_CONTENT_TYPE);
        headersOk = headersOk && transfer->AddHeader("Expect:");  // no "100 Continue" round trip
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (hasExtraHeader) {
        headersOk = headersOk && transfer->AddHeader(r.headerName + ": " + r.headerValue);
    }
    if (!headersOk) {
        error = "Out of memory for request headers";
        return nullptr;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

void CurlHttp::Send(HttpRequest request, HttpCallback done) {
    std::string error;
    // The callback is passed as a copy, because a refusal below still needs it after Prepare has
    // dropped its own.
    std::unique_ptr<Transfer> transfer = Prepare(std::move(request), done, error);
    if (transfer && curl_multi_add_handle(static_cast<CURLM*>(multi), transfer->easy) != CURLM_OK) {
        error = "libcurl refused the transfer";
        transfer.reset();
    }
    if (!transfer) {
        HttpResponse response;
        response.networkError = true;
        response.error = error;
        // Queued rather than called here, so the callback does not run inside Send and the caller
        // gets its answer from Poll as for any other request.
        refused.push_back({std::move(done), std::move(response)});
        return;
    }
    CURL* easy = transfer->easy;
    transfers.emplace(easy, std::move(transfer));
}

HttpResponse CurlHttp::Finish(Transfer& transfer, int curlResult) {
    HttpResponse response;
    if (curlResult != CURLE_OK) {
        // Whatever arrived before the failure is not an answer.
        response.networkError = true;
        response.error = curl_easy_strerror(static_cast<CURLcode>(curlResult));
        // An abort by OnBody reaches here as a general write error, so the flag replaces that text
        // with the real cause.
        if (transfer.tooLarge) response.error = "The answer was larger than the client accepts";
        else if (transfer.errorText[0] != '\0') response.error += std::string(": ") + transfer.errorText;
        return response;
    }
    // libcurl writes a long through this pointer, so status must be one.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    response.headers = std::move(transfer.responseHeaders);
    // A 404 is still an answer: it keeps its body and headers and leaves networkError alone.
    // Redirects are not followed, so a 302 arrives here with httpError false.
    response.httpError = response.status >= 400;
    if (response.httpError) response.error = "HTTP status " + std::to_string(response.status);
    return response;
}

void CurlHttp::Poll() {
    auto* m = static_cast<CURLM*>(multi);
    std::vector<Answer> answers;
    // Takes the refusals out first; one added by a callback below lands in the emptied list and
    // waits for the next Poll.
    answers.swap(refused);
    if (!transfers.empty()) {
        int running = 0;
        curl_multi_perform(m, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = transfers.find(message->easy_handle);
            if (it == transfers.end()) continue;
            // The message belongs to the set and is invalid once its handle is removed, so the
            // result is read first. Erasing the entry comes last because it destroys the handle.
            HttpResponse response = Finish(*it->second, message->data.result);
            curl_multi_remove_handle(m, message->easy_handle);
            answers.push_back({std::move(it->second->done), std::move(response)});
            transfers.erase(it);
        }
    }
    // Called back only once the set is settled: a callback may send the next request.
    for (Answer& answer : answers) {
        if (answer.done) answer.done(answer.response);
    }
}

int CurlHttp::PendingCount() const { return static_cast<int>(transfers.size() + refused.size()); }

void CurlHttp::Wait(int milliseconds) {
    // With no transfer there is nothing to wait on; a request that was refused is answered by the
    // next Poll without any delay.
    if (transfers.empty()) return;
    curl_multi_wait(static_cast<CURLM*>(multi), nullptr, 0, milliseconds, nullptr);
}

}  // namespace delvyn
