#pragma once
// What delvyn-server counts for its operator, served as Prometheus text on /metrics: requests by
// route and status with their latency, syncs and registrations, the store's latency by operation,
// and the connections open, refused and cut at a deadline. Routes are a fixed set (anything else
// is "other"), so a client cannot grow the label set. Owned by BackendServer; lock-free to record.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "LatencyHistogram.h"

namespace delvyn::backend {

class ServerMetrics {
public:
    static constexpr std::array<std::string_view, 9> ROUTES = {
        "assets",  "players/login", "players/register", "players/sync", "players/highscore/leaderboard",
        "healthz", "readyz",        "metrics",          "other"};
    static constexpr std::array<std::string_view, 9> STORE_OPERATIONS = {"create_account",    "import_accounts",
                                                                         "credential_owner",  "add_credential",
                                                                         "use_sign_in_token", "find_by_id",
                                                                         "find_by_sign_in",   "store_if_newer",
                                                                         "leaderboard"};
    enum class StoreOperation {
        CreateAccount,
        ImportAccounts,
        CredentialOwner,
        AddCredential,
        UseSignInToken,
        FindByID,
        FindBySignIn,
        StoreIfNewer,
        Leaderboard
    };
    // Why the HTTP layer closed a connection itself.
    static constexpr std::array<std::string_view, 7> CLOSE_REASONS = {"header_timeout",        "body_timeout",
                                                                      "write_timeout",         "too_many_in_total",
                                                                      "too_many_from_address", "unreadable_request",
                                                                      "body_too_large"};
    enum class CloseReason {
        HeaderTimeout,
        BodyTimeout,
        WriteTimeout,
        TooManyInTotal,
        TooManyFromAddress,
        UnreadableRequest,
        BodyTooLarge
    };

    // The route label of a request path ("players/sync"), "other" when it is none of ROUTES.
    static std::string_view RouteOf(std::string_view path);

    void RecordRequest(std::string_view path, int status, double seconds);
    void RecordStore(StoreOperation operation, double seconds, bool failed);
    void ConnectionOpened() { openConnections.fetch_add(1, std::memory_order_relaxed); }
    void ConnectionClosed() { openConnections.fetch_sub(1, std::memory_order_relaxed); }
    void RecordClose(CloseReason reason) { closes[static_cast<size_t>(reason)].fetch_add(1, std::memory_order_relaxed); }

    uint64_t Requests(std::string_view route, int status) const;
    uint64_t Closes(CloseReason reason) const { return closes[static_cast<size_t>(reason)].load(); }
    int64_t OpenConnections() const { return openConnections.load(); }

    // The Prometheus text exposition (format 0.0.4).
    std::string Text() const;

private:
    static constexpr int MIN_STATUS = 100;
    static constexpr int STATUS_COUNT = 500;  // 100 to 599

    struct RouteCounters {
        std::array<std::atomic<uint64_t>, STATUS_COUNT> byStatus{};
        LatencyHistogram latency;
    };
    struct StoreCounters {
        LatencyHistogram latency;
        std::atomic<uint64_t> failures{0};
    };

    void WriteRequests(std::string& out) const;
    void WriteStore(std::string& out) const;
    void WriteConnections(std::string& out) const;

    std::array<RouteCounters, ROUTES.size()> routes;
    std::array<StoreCounters, STORE_OPERATIONS.size()> store;
    std::array<std::atomic<uint64_t>, CLOSE_REASONS.size()> closes{};
    std::atomic<uint64_t> syncs{0};
    std::atomic<uint64_t> registrations{0};
    std::atomic<int64_t> openConnections{0};
};

}  // namespace delvyn::backend
