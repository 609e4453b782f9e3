#pragma once
// Draws the scene for a window. A window's back buffer does not keep its pixels after
// presenting, so when the renderer can draw into textures the scene is drawn into a kept target
// texture (only where it changed, like the offscreen surface), which is then copied to the
// window letterboxed exactly as SDL's logical size would place it, and presented. Without
// target support every frame is drawn whole into the window.
#include <SDL.h>

#include "frontend/SdlRenderer.h"
#include "platform/Engine.h"

namespace delvyn {

class WindowRenderer : public Renderer {
public:
    // Where the canvas lands on an output of this size: the scale and the letterboxed viewport
    // in output pixels (the same arithmetic as SDL_RenderSetLogicalSize's letterbox mode).
    struct Placement {
        float scale = 1.0f;
        SDL_Rect viewport{0, 0, 0, 0};
    };
    static Placement Place(int outputWidth, int outputHeight);

    // `useTargets` false keeps the whole-frame path even where targets work.
    WindowRenderer(SDL_Renderer* renderer, SdlRenderer& scene, bool useTargets = true);
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    // Draws the frame into the window without presenting (captures read it afterwards). With
    // `onlyIfChanged`, a frame like the last one leaves the window alone; returns whether it drew.
    bool Render(bool onlyIfChanged = false);
    // Presents only a picture that changed, or one the window asked for again.
    void Draw() override;
    bool WantsFrame() const override { return presentWanted || sdl.WantsFrame(); }
    // Render targets reset or device reset: the kept texture's pixels are gone. A window shown,
    // uncovered or resized needs its picture again. Returns whether the event needs a frame.
    bool HandleEvent(const SDL_Event& event);
    long long FramesPresented() const { return presented; }
    bool UsingTarget() const { return target != nullptr; }

private:
    // Makes sure a target texture of the right size exists; false when the window path must
    // draw whole frames.
    bool PrepareTarget(const Placement& placement);
    void DropTarget();
    Uint32 TargetFormat() const;
    bool RenderWhole(bool onlyIfChanged);
    bool RenderThroughTarget(const Placement& placement, bool onlyIfChanged);

    SDL_Renderer* renderer;
    SdlRenderer& sdl;
    bool targetsWork;
    SDL_Texture* target = nullptr;
    int targetWidth = 0, targetHeight = 0;
    int failedWidth = -1, failedHeight = -1;  // a size the texture could not be made at
    bool presentWanted = true;
    long long presented = 0;
};

}  // namespace delvyn
