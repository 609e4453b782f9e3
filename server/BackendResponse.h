#pragma once
// One answer of the backend's routes: status, body and its type, and extra headers.
#include <string>
#include <utility>
#include <vector>

namespace delvyn::backend {

struct BackendResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;

    const std::string* Header(const std::string& name) const {
        for (const auto& [key, value] : headers) {
            if (key == name) return &value;
        }
        return nullptr;
    }
};

}  // namespace delvyn::backend
