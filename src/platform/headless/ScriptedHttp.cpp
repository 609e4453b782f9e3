/*
 * Parks requests in a pending list until Poll() pairs them with answers and runs their callbacks.
 * Resolve() tries the queue for the method and address first, then the handler, and last either
 * throws or reports a network failure. Poll() works on a whole batch at a time, so callbacks start
 * after the last answer is known.
 */
#include "platform/headless/ScriptedHttp.h"

#include <stdexcept>

namespace delvyn {

namespace {
const char* MethodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }
}  // namespace

HttpResponse ScriptedHttp::Answer(long status, std::string body, std::map<std::string, std::string> headers) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    response.headers = std::move(headers);
    response.httpError = status >= 400;
    if (response.httpError) response.error = "HTTP status " + std::to_string(status);
    return response;
}

HttpResponse ScriptedHttp::NetworkFailure(std::string error) {
    HttpResponse response;
    response.networkError = true;
    response.error = std::move(error);
    return response;
}

void ScriptedHttp::Send(HttpRequest request, HttpCallback done) {
    // The copy for the record comes first because the next line moves the request away.
    sent.push_back(request);
    pending.push_back({std::move(request), std::move(done)});
}

void ScriptedHttp::Enqueue(HttpMethod method, const std::string& url, HttpResponse response) {
    queued[{method, url}].push_back(std::move(response));
}

HttpResponse ScriptedHttp::Resolve(const HttpRequest& request) {
    auto it = queued.find({request.method, request.url});
    // A drained queue keeps its map entry, so finding the key does not prove an answer is left.
    if (it != queued.end() && !it->second.empty()) {
        HttpResponse response = std::move(it->second.front());
        it->second.pop_front();
        return response;
    }
    if (handler) {
        if (auto response = handler(request)) return *response;
    }
    const std::string what = std::string("no scripted answer for ") + MethodName(request.method) + " " + request.url;
    if (strict) throw std::logic_error(what);
    ++unanswered;
    return NetworkFailure(what);
}

void ScriptedHttp::Poll() {
    if (held || pending.empty()) return;
    std::vector<Pending> due;
    // Emptying pending first lets a callback call Send() without touching the batch being walked.
    due.swap(pending);
    // Resolve every answer before calling back, so a strict failure leaves no request half-answered.
    std::vector<HttpResponse> answers;
    answers.reserve(due.size());
    try {
        for (const Pending& p : due) answers.push_back(Resolve(p.request));
    } catch (...) {
        // Goes back in front of anything the handler sent meanwhile, which keeps the sending
        // order.
        pending.insert(pending.begin(), std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
        throw;
    }
    for (size_t i = 0; i < due.size(); ++i) {
        if (due[i].done) due[i].done(answers[i]);
    }
}

}  // namespace delvyn
