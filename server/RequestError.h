#pragma once
// A request the server refuses: the status (400 unless said otherwise) and the short sentence that
// becomes the answer body. Thrown from deep inside request handling and caught once per request,
// so that nothing half-done is stored. A refusal for too many requests (429) also says how many
// seconds to wait; the answer carries it as Retry-After.
#include <stdexcept>
#include <string>

namespace delvyn::backend {

class RequestError : public std::runtime_error {
public:
    explicit RequestError(const std::string& sentence, int httpStatus = 400, long retryAfterSeconds = 0)
        : std::runtime_error(sentence), status(httpStatus), retryAfter(retryAfterSeconds) {}

    int Status() const { return status; }
    // Seconds to wait before trying again; 0 when the refusal says nothing of it.
    long RetryAfterSeconds() const { return retryAfter; }

private:
    int status;
    long retryAfter;
};

}  // namespace delvyn::backend
