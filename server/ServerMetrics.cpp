#include "ServerMetrics.h"

namespace delvyn::backend {
namespace {

size_t RouteIndex(std::string_view path) {
    for (size_t i = 0; i + 1 < ServerMetrics::ROUTES.size(); ++i) {
        if (ServerMetrics::ROUTES[i] == path) return i;
    }
    return ServerMetrics::ROUTES.size() - 1;
}

std::string Label(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + std::string(value) + "\"";
}

void Header(std::string& out, const char* name, const char* type, const char* help) {
    out += std::string("# HELP ") + name + " " + help + "\n";
    out += std::string("# TYPE ") + name + " " + type + "\n";
}

}  // namespace

std::string_view ServerMetrics::RouteOf(std::string_view path) { return ROUTES[RouteIndex(path)]; }

void ServerMetrics::RecordRequest(std::string_view path, int status, double seconds) {
    size_t route = RouteIndex(path);
    if (status >= MIN_STATUS && status < MIN_STATUS + STATUS_COUNT) {
        routes[route].byStatus[static_cast<size_t>(status - MIN_STATUS)].fetch_add(1, std::memory_order_relaxed);
    }
    routes[route].latency.Add(seconds);
    if (status != 200) return;
    if (ROUTES[route] == "players/sync") syncs.fetch_add(1, std::memory_order_relaxed);
    if (ROUTES[route] == "players/register") registrations.fetch_add(1, std::memory_order_relaxed);
}

void ServerMetrics::RecordStore(StoreOperation operation, double seconds, bool failed) {
    StoreCounters& counters = store[static_cast<size_t>(operation)];
    counters.latency.Add(seconds);
    if (failed) counters.failures.fetch_add(1, std::memory_order_relaxed);
}

uint64_t ServerMetrics::Requests(std::string_view route, int status) const {
    if (status < MIN_STATUS || status >= MIN_STATUS + STATUS_COUNT) return 0;
    return routes[RouteIndex(route)].byStatus[static_cast<size_t>(status - MIN_STATUS)].load();
}

void ServerMetrics::WriteRequests(std::string& out) const {
    Header(out, "delvyn_http_requests_total", "counter", "Requests answered, by route and status.");
    for (size_t r = 0; r < ROUTES.size(); ++r) {
        for (size_t s = 0; s < STATUS_COUNT; ++s) {
            uint64_t count = routes[r].byStatus[s].load(std::memory_order_relaxed);
            if (count == 0) continue;
            out += "delvyn_http_requests_total{" + Label("route", ROUTES[r]) + "," +
                   Label("status", std::to_string(MIN_STATUS + static_cast<int>(s))) + "} " + std::to_string(count) + "\n";
        }
    }
    Header(out, "delvyn_http_request_errors_total", "counter", "Requests refused (client) or failed (server), by route.");
    for (size_t r = 0; r < ROUTES.size(); ++r) {
        uint64_t client = 0;
        uint64_t server = 0;
        for (size_t s = 0; s < STATUS_COUNT; ++s) {
            int status = MIN_STATUS + static_cast<int>(s);
            uint64_t count = routes[r].byStatus[s].load(std::memory_order_relaxed);
            if (status >= 500) {
                server += count;
            } else if (status >= 400) {
                client += count;
            }
        }
        for (auto [kind, count] : {std::pair{"client", client}, std::pair{"server", server}}) {
            if (count == 0) continue;
            out += "delvyn_http_request_errors_total{" + Label("route", ROUTES[r]) + "," + Label("kind", kind) + "} " +
                   std::to_string(count) + "\n";
        }
    }
    Header(out, "delvyn_http_request_duration_seconds", "histogram",
           "Time from a request's last byte to its answer being ready, by route.");
    for (size_t r = 0; r < ROUTES.size(); ++r) {
        routes[r].latency.Write(out, "delvyn_http_request_duration_seconds", Label("route", ROUTES[r]));
    }
    Header(out, "delvyn_syncs_total", "counter", "Player syncs answered with 200.");
    out += "delvyn_syncs_total " + std::to_string(syncs.load()) + "\n";
    Header(out, "delvyn_registrations_total", "counter", "New accounts registered.");
    out += "delvyn_registrations_total " + std::to_string(registrations.load()) + "\n";
}

void ServerMetrics::WriteStore(std::string& out) const {
    Header(out, "delvyn_store_duration_seconds", "histogram", "Time the account database took, by operation.");
    for (size_t i = 0; i < STORE_OPERATIONS.size(); ++i) {
        store[i].latency.Write(out, "delvyn_store_duration_seconds", Label("operation", STORE_OPERATIONS[i]));
    }
    Header(out, "delvyn_store_failures_total", "counter", "Account database operations that failed, by operation.");
    for (size_t i = 0; i < STORE_OPERATIONS.size(); ++i) {
        uint64_t count = store[i].failures.load();
        if (count == 0) continue;
        out += "delvyn_store_failures_total{" + Label("operation", STORE_OPERATIONS[i]) + "} " + std::to_string(count) +
               "\n";
    }
}

void ServerMetrics::WriteConnections(std::string& out) const {
    Header(out, "delvyn_http_open_connections", "gauge", "Connections open now.");
    out += "delvyn_http_open_connections " + std::to_string(openConnections.load()) + "\n";
    Header(out, "delvyn_http_connections_closed_total", "counter",
           "Connections the server closed itself (a deadline passed, a cap was reached, an unreadable request).");
    for (size_t i = 0; i < CLOSE_REASONS.size(); ++i) {
        out += "delvyn_http_connections_closed_total{" + Label("reason", CLOSE_REASONS[i]) + "} " +
               std::to_string(closes[i].load()) + "\n";
    }
}

std::string ServerMetrics::Text() const {
    std::string out;
    out.reserve(8192);
    WriteRequests(out);
    WriteStore(out);
    WriteConnections(out);
    return out;
}

}  // namespace delvyn::backend
