#pragma once
// What HttpServer does with a request it has read: `immediate` answers on the I/O thread the
// requests that never wait (health, metrics) and gives nothing back for the rest; `blocking` runs
// on a worker thread, since it may wait on the database. Both must be safe to call from several
// threads at once. Given by BackendServer.
#include <functional>
#include <optional>

#include "BackendRequest.h"
#include "BackendResponse.h"

namespace delvyn::backend {

struct HttpRoutes {
    std::function<std::optional<BackendResponse>(const BackendRequest&)> immediate;
    std::function<BackendResponse(const BackendRequest&)> blocking;
};

}  // namespace delvyn::backend
