#pragma once
// One request as the backend's routes see it, whatever carried it (the HTTP server, or the game's
// in-process transport in tests).
#include <string>

namespace delvyn::backend {

struct BackendRequest {
    std::string method;  // "GET" or "POST"
    std::string path;    // without a leading "/", e.g. "players/sync"
    std::string body;
    std::string authorization;  // the Authorization header's value, or ""
    std::string remoteAddress;  // the client's address, for the registration limit
};

}  // namespace delvyn::backend
