#include "platform/headless/MemorySecureStore.h"

namespace delvyn {

std::optional<std::string> MemorySecureStore::Get(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool MemorySecureStore::Set(const std::string& key, const std::string& value) {
    if (failWrites) return false;
    values[key] = value;
    ++writes;
    return true;
}

}  // namespace delvyn
