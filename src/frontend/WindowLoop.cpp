#include "frontend/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/GameApp.h"
#include "frontend/WindowRenderer.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace delvyn {

namespace {

constexpr float DRAG_THRESHOLD = 14.0f;  // canvas pixels a press may wander and still be a tap

// What the player does runs a frame; the rest of SDL's events (the mouse merely passing by, the
// keyboard's focus) leave the game asleep unless the window needs drawing again.
bool PlayerInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_KEYDOWN:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        case SDL_MOUSEMOTION: return (event.motion.state & SDL_BUTTON_LMASK) != 0;
        default: return false;
    }
}

// Video drivers that truly sleep in SDL_WaitEventTimeout; with the others SDL wakes every
// millisecond to look for events, which costs a still screen more than drawing it would.
bool DriverSleeps() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name == "x11" || name == "wayland" || name == "windows" || name == "cocoa";
}

// Without a sleeping driver the loop looks for input this often while it waits.
constexpr int POLL_SLICE_MS = 10;

}  // namespace

// A press and release in one place is a tap, a press that moves is a drag.
class WindowLoop::PointerInput {
public:
    explicit PointerInput(GameApp& a) : app(a) {}

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                pressed = true;
                dragging = false;
                startX = lastX = static_cast<float>(event.button.x);
                startY = lastY = static_cast<float>(event.button.y);
                return;
            case SDL_MOUSEMOTION: Move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)); return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !pressed) return;
                pressed = false;
                if (dragging) app.GetScene().EndDrag();
                else app.GetEngine().QueueTap(startX, startY);
                dragging = false;
                return;
            default: return;
        }
    }

private:
    void Move(float x, float y) {
        if (!pressed) return;
        if (!dragging && std::hypot(x - startX, y - startY) >= DRAG_THRESHOLD) {
            dragging = app.GetScene().BeginDrag(startX, startY);
            if (!dragging) return;
        }
        if (!dragging) return;
        app.GetScene().DispatchDrag(x - lastX, y - lastY);
        lastX = x;
        lastY = y;
    }

    GameApp& app;
    bool pressed = false;
    bool dragging = false;
    float startX = 0, startY = 0, lastX = 0, lastY = 0;
};

WindowLoop::WindowLoop(GameApp& a, WindowRenderer& r, std::function<void()> wake)
    : app(a),
      renderer(r),
      afterWait(std::move(wake)),
      pointer(std::make_unique<PointerInput>(a)),
      sleeps(DriverSleeps()),
      pacer(
          a.GetEngine(), [&a] { a.Frame(); }, [&a](bool resting) { a.GetScene().SetAmbientResting(resting); }) {}

WindowLoop::~WindowLoop() = default;

void WindowLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) running = false;
    // Escape on a desktop, the back key on a phone: both close the top popup.
    if (event.type == SDL_KEYDOWN && !event.key.repeat &&
        (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        app.GetEngine().QueueBack();
    }
    const bool redraw = renderer.HandleEvent(event);
    pointer->Handle(event);
    if (PlayerInput(event)) pacer.Input();
    else if (redraw) pacer.Wake();
}

void WindowLoop::Wait(double seconds, bool forever) {
    SDL_Event event;
    // Whole milliseconds, rounded down: the pacer lets a frame run a hair early.
    const int ms = static_cast<int>(seconds * 1000.0);
    bool got = false;
    if (!sleeps) {
        // Slices, each ended early by an event: input waits POLL_SLICE_MS at most.
        for (int left = seconds < 0.0 && forever ? POLL_SLICE_MS : ms; !got;) {
            got = SDL_PollEvent(&event) == 1;
            if (got || left <= 0) break;
            const int slice = std::min(left, POLL_SLICE_MS);
            SDL_Delay(static_cast<Uint32>(slice));
            if (!(seconds < 0.0 && forever)) left -= slice;
            if (!running) break;
        }
    } else if (seconds < 0.0 && forever) {
        got = SDL_WaitEvent(&event) == 1;
    } else if (ms <= 0) {
        got = SDL_PollEvent(&event) == 1;
    } else {
        got = SDL_WaitEventTimeout(&event, ms) == 1;
    }
    if (got) {
        Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
    }
    if (afterWait) afterWait();
}

void WindowLoop::Run() {
    while (running) {
        Wait(pacer.SecondsToWait(), true);
        pacer.RunIfDue();
    }
}

bool WindowLoop::RunFor(double seconds) {
    using Wall = std::chrono::steady_clock;
    const auto end = Wall::now() + std::chrono::duration<double>(seconds);
    while (running) {
        const double left = std::chrono::duration<double>(end - Wall::now()).count();
        if (left <= 0.0) break;
        const double wait = pacer.SecondsToWait();
        Wait(wait < 0.0 ? left : std::min(wait, left), false);
        pacer.RunIfDue();
    }
    return running;
}

}  // namespace delvyn
