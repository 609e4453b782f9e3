/*
 * Looks settings up in a map of typed values, with one template behind the three getters.
 */
#include "platform/headless/MemoryKeyValueStore.h"

namespace delvyn {

template <class T>
T MemoryKeyValueStore::Read(const std::string& key, const T& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Gives null when another type is held, so an int 3 read as a float returns the fallback, not
    // 3.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

int MemoryKeyValueStore::GetInt(const std::string& key, int fallback) const { return Read(key, fallback); }

float MemoryKeyValueStore::GetFloat(const std::string& key, float fallback) const { return Read(key, fallback); }

std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    return Read(key, fallback);
}

}  // namespace delvyn
