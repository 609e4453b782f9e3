#pragma once
// What the renderer keeps of its pictures, shapes and texts between frames, bounded by bytes:
// each value is counted at its size, and when a frame ends with more than the budget kept, the
// values least recently drawn go first until it fits again. A value drawn in the frame that is
// ending is never dropped (its texture is still on the frame's lists), so a screen that needs
// more than the budget keeps what it shows and drops the rest. Values nobody drew for
// `keepFrames` frames go whatever the budget: a closed screen's pictures do not linger.
// The owner hands in how a value is released (an SDL texture destroyed) and owns the cache.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace delvyn {

template <typename Key, typename Value>
class ByteBudgetCache {
public:
    using Release = std::function<void(Value&)>;
    struct Slot {
        Value value;
        size_t bytes;
        long long lastUsed;
    };

    ByteBudgetCache(size_t budgetBytes, long long keepFrames, Release releaseValue)
        : budget(budgetBytes), keep(keepFrames), release(std::move(releaseValue)) {}
    ~ByteBudgetCache() { Clear(); }
    ByteBudgetCache(ByteBudgetCache&& other) noexcept
        : budget(other.budget),
          keep(other.keep),
          release(std::move(other.release)),
          slots(std::move(other.slots)),
          bytes(other.bytes),
          frame(other.frame) {
        other.slots.clear();
        other.bytes = 0;
    }
    ByteBudgetCache& operator=(ByteBudgetCache&&) = delete;
    ByteBudgetCache(const ByteBudgetCache&) = delete;
    ByteBudgetCache& operator=(const ByteBudgetCache&) = delete;

    // The value, marked as drawn this frame; null when it is not kept.
    Value* Use(const Key& key) {
        auto it = slots.find(key);
        if (it == slots.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second.value;
    }
    // The value without marking it.
    const Value* Peek(const Key& key) const {
        auto it = slots.find(key);
        return it == slots.end() ? nullptr : &it->second.value;
    }
    // Keeps a value of `size` bytes, drawn this frame (a value kept under the key is released).
    Value& Add(const Key& key, Value value, size_t size) {
        if (auto it = slots.find(key); it != slots.end()) Drop(it);
        bytes += size;
        return slots.emplace(key, Slot{std::move(value), size, frame}).first->second.value;
    }

    // The frame is over: what the budget and the keeping time no longer allow is released.
    void EndFrame() {
        for (auto it = slots.begin(); it != slots.end();) {
            it = frame - it->second.lastUsed >= keep ? Drop(it) : std::next(it);
        }
        if (bytes > budget) Shrink();
        ++frame;
    }
    void Clear() {
        for (auto& [key, slot] : slots) release(slot.value);
        slots.clear();
        bytes = 0;
    }

    void SetBudget(size_t budgetBytes) { budget = budgetBytes; }
    size_t Budget() const { return budget; }
    size_t Bytes() const { return bytes; }
    size_t Count() const { return slots.size(); }
    // In key order, for lookups by a key's prefix (every size made of one picture).
    const std::map<Key, Slot>& Slots() const { return slots; }

private:
    using Iterator = typename std::map<Key, Slot>::iterator;

    Iterator Drop(Iterator it) {
        release(it->second.value);
        bytes -= it->second.bytes;
        return slots.erase(it);
    }
    void Shrink() {
        std::vector<Iterator> older;
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if (it->second.lastUsed < frame) older.push_back(it);
        }
        std::sort(older.begin(), older.end(),
                  [](const Iterator& a, const Iterator& b) { return a->second.lastUsed < b->second.lastUsed; });
        for (const Iterator& it : older) {
            if (bytes <= budget) return;
            Drop(it);
        }
    }

    size_t budget;
    long long keep;
    Release release;
    std::map<Key, Slot> slots;
    size_t bytes = 0;
    long long frame = 0;
};

}  // namespace delvyn
