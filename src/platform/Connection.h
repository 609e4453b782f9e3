#pragma once
// A listener's hold on a Signal. Dropping the connection (destroying it, moving over it, or
// Disconnect) takes the listener off the signal; a listener that owns its connections therefore
// cannot be called after it is gone. Outliving the signal is fine: the connection then does nothing.
// Move-only.
#include <cstdint>
#include <memory>

namespace delvyn {

// What a connection needs from its signal: taking one listener off by its number.
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual void Drop(uint64_t id) = 0;
    virtual bool Holds(uint64_t id) const = 0;
};

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<SignalCore> signal, uint64_t listener) : core(std::move(signal)), id(listener) {}
    Connection(Connection&& other) noexcept : core(std::move(other.core)), id(other.id) { other.core.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core = std::move(other.core);
            id = other.id;
            other.core.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (std::shared_ptr<SignalCore> signal = core.lock()) signal->Drop(id);
        core.reset();
    }
    bool Connected() const {
        std::shared_ptr<SignalCore> signal = core.lock();
        return signal && signal->Holds(id);
    }

private:
    std::weak_ptr<SignalCore> core;
    uint64_t id = 0;
};

}  // namespace delvyn
