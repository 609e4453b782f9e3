#pragma once
// The window's frame loop: SDL's events in, a frame whenever the FramePacer says one is due, and
// asleep in between, so that a still screen costs nothing. The mouse stands in for a finger.
// Owned by RunDesktop for the window's life; the front-end benchmark runs one for measured spans.
#include <functional>
#include <memory>

#include <SDL.h>

#include "platform/FramePacer.h"

namespace delvyn {

class GameApp;
class WindowRenderer;

class WindowLoop {
public:
    // `afterWait` runs whenever the loop wakes, before it asks for the frame (a benchmark's manual
    // clock catches up with the wall clock there).
    WindowLoop(GameApp& app, WindowRenderer& renderer, std::function<void()> afterWait = {});
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Until the window is closed.
    void Run();
    // For `seconds` of wall time at most; false once the window is closed.
    bool RunFor(double seconds);
    const FramePacer& Pacer() const { return pacer; }

private:
    class PointerInput;
    void Handle(const SDL_Event& event);
    // Waits up to `seconds` (`forever` when negative and allowed) for events and handles them.
    void Wait(double seconds, bool forever);

    GameApp& app;
    WindowRenderer& renderer;
    std::function<void()> afterWait;
    std::unique_ptr<PointerInput> pointer;
    bool sleeps;  // SDL_WaitEventTimeout truly sleeps with this video driver
    FramePacer pacer;
    bool running = true;
};

}  // namespace delvyn
