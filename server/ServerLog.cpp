#include "ServerLog.h"

#include <iostream>

namespace delvyn::backend {

ServerLog::ServerLog(Sink output, bool requests) : sink(std::move(output)), logRequests(requests) {}

void ServerLog::Write(const std::string& line) {
    std::lock_guard lock(mutex);
    if (sink) {
        sink(line);
    } else {
        std::cerr << "delvyn-server: " << line << '\n';
    }
}

void ServerLog::Info(const std::string& line) { Write(line); }

void ServerLog::Request(const std::string& line) {
    if (logRequests) Write(line);
}

void ServerLog::Error(const std::string& line) { Write("level=error " + line); }

}  // namespace delvyn::backend
