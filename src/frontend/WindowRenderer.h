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

    // Draws the frame into the window without presenting (captures read it afterwards).
    void Render();
    void Draw() override;
    // Render targets reset or device reset: the kept texture's pixels are gone.
    void HandleEvent(const SDL_Event& event);
    bool UsingTarget() const { return target != nullptr; }

private:
    // Makes sure a target texture of the right size exists; false when the window path must
    // draw whole frames.
    bool PrepareTarget(const Placement& placement);
    void DropTarget();
    Uint32 TargetFormat() const;
    void RenderWhole();
    void RenderThroughTarget(const Placement& placement);

    SDL_Renderer* renderer;
    SdlRenderer& sdl;
    bool targetsWork;
    SDL_Texture* target = nullptr;
    int targetWidth = 0, targetHeight = 0;
    int failedWidth = -1, failedHeight = -1;  // a size the texture could not be made at
};

}  // namespace delvyn
