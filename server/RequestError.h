#pragma once
// A request the server refuses: the status (400 unless said otherwise) and the short sentence that
// becomes the answer body. Thrown from deep inside request handling and caught once per request,
// so that nothing half-done is stored.
#include <stdexcept>
#include <string>

namespace delvyn::backend {

class RequestError : public std::runtime_error {
public:
    explicit RequestError(const std::string& sentence, int httpStatus = 400)
        : std::runtime_error(sentence), status(httpStatus) {}

    int Status() const { return status; }

private:
    int status;
};

}  // namespace delvyn::backend
