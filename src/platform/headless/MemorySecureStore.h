#pragma once
// The encrypted store's stand-in for tests: values kept in memory, in clear, with one generation
// back like the real store. Tests can make writes fail to exercise the callers' handling of a save
// that did not happen, and damage a value to stand for one that no longer opens.
#include <map>
#include <optional>
#include <string>

#include "platform/Settings.h"

namespace delvyn {

class MemorySecureStore : public SecureStore {
public:
    SealedValue Open(const std::string& key, Generation generation = Generation::Current) const override;
    bool Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

    // While set, Set() stores nothing and returns false.
    void SetFailWrites(bool fail) { failWrites = fail; }
    // The value stays stored but no longer opens, as after a flipped bit on disk.
    void Damage(const std::string& key, Generation generation = Generation::Current);
    int WriteCount() const { return writes; }
    size_t Count() const { return current.size(); }

private:
    struct Entry {
        std::string value;
        bool damaged = false;
    };
    using Entries = std::map<std::string, Entry>;

    Entries& Of(Generation generation) { return generation == Generation::Current ? current : previous; }
    const Entries& Of(Generation generation) const { return generation == Generation::Current ? current : previous; }

    Entries current;
    Entries previous;
    bool failWrites = false;
    int writes = 0;
};

}  // namespace delvyn
