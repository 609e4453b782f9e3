#include "platform/json/JsonReadError.h"

namespace delvyn {

void JsonReadError::Prepend(std::string_view piece) { path.insert(0, piece); }

std::string JsonReadError::Text(std::string_view recordName) const {
    std::string where(recordName);
    // Without a record name the path reads "ZoneID", not ".ZoneID".
    where += (where.empty() && !path.empty() && path.front() == '.') ? path.substr(1) : path;
    if (where.empty()) return message;
    return where + ": " + message;
}

}  // namespace delvyn
