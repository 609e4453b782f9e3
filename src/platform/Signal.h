#pragma once
// A notification with any number of listeners: the emitter says what happened, each listener
// that is connected hears it, in the order they connected. Connect returns the listener's
// Connection; the listener keeps it for as long as it wants to hear. A listener may disconnect
// itself or others, connect new listeners or even destroy the emitter while it is being called:
// an emit calls only the listeners connected when it began and still connected when their turn
// comes. Owned by the emitting subsystem's events struct (RunEvents, TownEvents).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Connection.h"

namespace delvyn {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : core(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(Listener listener) {
        const uint64_t id = ++core->lastID;
        core->slots.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Connection(core, id);
    }

    void Emit(const Args&... args) const {
        const std::shared_ptr<Core> keep = core;  // a listener may destroy the signal
        const uint64_t last = keep->lastID;
        ++keep->emitting;
        for (size_t i = 0; i < keep->slots.size(); ++i) {
            if (keep->slots[i].id > last) break;  // connected during this emit
            const std::shared_ptr<Listener> listener = keep->slots[i].listener;
            if (listener) (*listener)(args...);
        }
        if (--keep->emitting == 0) keep->Compact();
    }

    size_t ListenerCount() const {
        size_t count = 0;
        for (const Slot& slot : core->slots) count += slot.listener != nullptr;
        return count;
    }

private:
    struct Slot {
        uint64_t id;
        std::shared_ptr<Listener> listener;  // null once disconnected
    };
    struct Core final : SignalCore {
        std::vector<Slot> slots;
        uint64_t lastID = 0;
        int emitting = 0;

        void Drop(uint64_t id) override {
            for (Slot& slot : slots) {
                if (slot.id == id) slot.listener.reset();
            }
            if (emitting == 0) Compact();
        }
        bool Holds(uint64_t id) const override {
            for (const Slot& slot : slots) {
                if (slot.id == id) return slot.listener != nullptr;
            }
            return false;
        }
        // Only outside an emit, so the emit's indices stay valid.
        void Compact() {
            std::erase_if(slots, [](const Slot& slot) { return slot.listener == nullptr; });
        }
    };

    std::shared_ptr<Core> core;
};

}  // namespace delvyn
