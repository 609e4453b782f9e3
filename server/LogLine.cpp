/*
 * Builds one log line by appending to a single string. Key writes the separating space and the
 * name as given, unescaped, and the caller then appends the value.
 */
#include "LogLine.h"

#include <cstdio>

namespace delvyn::backend {

void LogLine::Key(std::string_view key) {
    if (!text.empty()) text += ' ';
    text += key;
    text += '=';
}

LogLine& LogLine::Add(std::string_view key, std::string_view value) {
    Key(key);
    bool cut = value.size() > MAX_VALUE_LENGTH;
    std::string clean(value.substr(0, MAX_VALUE_LENGTH));
    bool quoted = clean.empty() || cut;
    // A newline becomes a space, which in turn forces quotes, so the value stays on its line.
    for (char& c : clean) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        if (c == ' ' || c == '"' || c == '=' || c == '\\') quoted = true;
    }
    if (cut) clean += "...";
    if (!quoted) {
        text += clean;
        return *this;
    }
    // Escaping comes after the cut, so a value full of quotes can be written longer than
    // MAX_VALUE_LENGTH.
    text += '"';
    for (char c : clean) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    text += '"';
    return *this;
}

LogLine& LogLine::Add(std::string_view key, int64_t value) {
    Key(key);
    text += std::to_string(value);
    return *this;
}

LogLine& LogLine::Milliseconds(std::string_view key, double milliseconds) {
    Key(key);
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", milliseconds);
    text += number;
    return *this;
}

}  // namespace delvyn::backend
