#pragma once
// One structured line of the server's log: space-separated key=value pairs, a value quoted when it
// holds a space, a quote or an equals sign. Values are cut to a bounded length and control
// characters blanked, so text from a request can neither forge a line nor flood the log. Callers
// never put bodies, credentials or tokens in.
#include <cstdint>
#include <string>
#include <string_view>

namespace delvyn::backend {

class LogLine {
public:
    static constexpr size_t MAX_VALUE_LENGTH = 200;

    LogLine& Add(std::string_view key, std::string_view value);
    LogLine& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
    LogLine& Add(std::string_view key, int64_t value);
    LogLine& Add(std::string_view key, int value) { return Add(key, static_cast<int64_t>(value)); }
    // Milliseconds with one decimal, e.g. ms=1.5.
    LogLine& Milliseconds(std::string_view key, double milliseconds);

    const std::string& Text() const { return text; }

private:
    void Key(std::string_view key);

    std::string text;
};

}  // namespace delvyn::backend
