#pragma once
// The encrypted store's stand-in for tests: values kept in memory, in clear. Tests can make writes
// fail to exercise the callers' handling of a save that did not happen.
#include <map>
#include <optional>
#include <string>

#include "platform/Settings.h"

namespace delvyn {

class MemorySecureStore : public SecureStore {
public:
    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override { values.erase(key); }

    // While set, Set() stores nothing and returns false.
    void SetFailWrites(bool fail) { failWrites = fail; }
    int WriteCount() const { return writes; }
    size_t Count() const { return values.size(); }

private:
    std::map<std::string, std::string> values;
    bool failWrites = false;
    int writes = 0;
};

}  // namespace delvyn
