#pragma once
// Draws the scene's draw list with an SDL renderer on the 1080x1920 portrait canvas: pictures of
// the art pipeline (content sprite keys through the catalogue's sprite map), the built-in shapes,
// tinted rectangles, and rich text with its colour, size and offset tags, aligned and wrapped in
// the node's rectangle. Layers, orders, opacity down the tree, rotation and bar fills are honoured.
// Textures are made at the size they are drawn (in output pixels) so text and icons stay crisp at
// any window size and software rendering copies them without scaling. The pictures, shapes and
// texts kept between frames are bounded by byte budgets (TextureBudget), and a node whose size is
// still changing (a zoom, a pop-in) is drawn from a made size until it settles, so an animation
// does not leave a texture behind for every size it passed through.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

#include "frontend/art/PictureFactory.h"
#include "frontend/render/DirtyRegion.h"
#include "frontend/render/DrawCommand.h"
#include "frontend/render/FontBook.h"
#include "frontend/render/PlannedItem.h"
#include "frontend/render/RetainedFrame.h"
#include "frontend/render/ShapeTextures.h"
#include "frontend/render/TextureBudget.h"
#include "frontend/render/TtfTextMeasurer.h"
#include "common/ByteBudgetCache.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "ui/SpriteResolver.h"

namespace delvyn {

class SdlRenderer : public Renderer {
public:
    static constexpr int CANVAS_WIDTH = 1080;
    static constexpr int CANVAS_HEIGHT = 1920;
    static constexpr int MAX_PICTURE_SIDE = 2048;
    static constexpr int MAX_DRAWN_SIDE = 1 << 15;
    static constexpr long long TEXT_CACHE_FRAMES = 600;  // a text unseen for ten seconds is dropped
    // A picture or shape is rasterised at a new size once its node has kept that size this many frames;
    // while it is still changing (a scale animation), a made size of it is resampled instead.
    static constexpr int SETTLE_FRAMES = 3;

    // The renderer's output is set to the canvas's logical size (letterboxed). The scene gets the
    // fonts' measurer for as long as this renderer lives.
    SdlRenderer(SDL_Renderer* renderer, Scene& scene, PictureFactory& pictures, FontBook& fonts,
                TextureBudget budget = TextureBudget{});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw() override;
    // Draws without presenting (screenshots read the target afterwards). With `onlyIfChanged`,
    // a frame whose plan matches the last one draws nothing; returns whether it drew.
    bool Render(bool onlyIfChanged = false);
    // A picture still changing size was drawn with a stand-in: a few more frames make it sharp.
    bool WantsFrame() const override { return settling; }
    // The target keeps its pixels between frames (an offscreen surface, never presented): each
    // frame then draws only where something changed. A window's back buffer does not keep them.
    void SetRetainedTarget(bool retained);
    // The target's pixels were lost or replaced (a new target texture, a device reset): the next
    // frame is drawn whole.
    void InvalidateRetained() { lastFrame.Invalidate(); }
    // The device lost every texture (SDL_RENDER_DEVICE_RESET): pictures, shapes and texts are
    // made again as frames ask for them, and the next frame is drawn whole.
    void DropTextures();
    // Output pixels the last frame drew (all of them when it drew everything).
    long long LastDrawnPixels() const { return lastDrawnPixels; }
    // Bytes of texture pixels kept between frames: pictures, shapes and texts.
    size_t TextureBytes() const { return pictures.TextureBytes() + shapes.Bytes() + textCache.Bytes(); }

    SpriteResolver& Resolver() { return resolver; }
    const TextMeasurer& Measurer() const { return measurer; }
    SDL_Renderer* Handle() const { return renderer; }

private:
    struct CachedText {
        SDL_Texture* texture;
        int w, h;
    };
    using TextKey = std::tuple<std::string, int, bool, Uint32>;

    // Each frame is planned (commands per node), compared with the last one when the target
    // keeps its pixels, then drawn where needed.
    void Plan();
    void PlanImage(const DrawItem& item, const Image& image);
    // `tinted`: the texture's pixels already carry the image's tint.
    void PlanTexture(SDL_Texture* texture, const SDL_Rect& opaque, const DrawItem& item, const Image& image,
                     const SDL_FRect& rect, bool tinted);
    void PlanText(const DrawItem& item, const RichText& text);
    SDL_Rect OutputBounds(const DrawCommand& command) const;
    void Execute(const DrawCommand& command);
    // The copy's source in texture pixels and its output corner, when it lands on whole output
    // pixels unscaled and unrotated.
    bool CopiesUnscaled(const DrawCommand& command, SDL_Rect& source, SDL_Point& corner) const;
    // Output pixels the command covers with no transparency (empty when none).
    SDL_Rect OpaqueOutput(const DrawCommand& command) const;
    // Copies the opaque band without blending and only the rest with it; false when the copy
    // does not allow that (nothing is drawn then).
    bool ExecuteSplit(const DrawCommand& command);
    // The commands wholly hidden under a later opaque one within `area` are marked.
    void FindHidden(const SDL_Rect& area);
    bool AreaHidden(const SDL_Rect& area) const;
    void DrawAll();
    // Redraws everything that can touch `area` (output pixels), clipped to it.
    void DrawArea(const SDL_Rect& area);
    bool OutputKeepsCanvasShape() const;
    void EndFrame();
    // Makes the pictures of the subtrees the scene asked for (see Scene::PreparePictures).
    void PrepareRequested();
    void PreparePictures(const Node& node, const Affine& parentWorld);
    // True while the node's drawn size has not yet held for SETTLE_FRAMES frames.
    bool StillResizing(const DrawItem& item, int w, int h);
    SDL_Texture* PictureTexture(const DrawItem& item, const std::string& name, int w, int h, SDL_Rect& opaque);
    SDL_Texture* ShapeTexture(const DrawItem& item, const std::string& name, int w, int h, SDL_Color rgb,
                              SDL_Rect& opaque);
    // Grows the region until every resampled copy it touches lies wholly inside it.
    void WidenForResampled();
    // Glyphs in their colour with its alpha baked in, so drawing them needs no modulation.
    SDL_Texture* TextTexture(const std::string& text, int pixelSize, bool bold, SDL_Color color, int& w, int& h);
    float OutputScale() const;
    static int PixelSize(float pixels);
    // The texture's size for a picture drawn this size in output pixels.
    void TextureSize(int drawnWidth, int drawnHeight, int& width, int& height) const;

    SDL_Renderer* renderer;
    Scene& scene;
    PictureFactory& pictures;
    FontBook& fonts;
    TtfTextMeasurer measurer;
    ShapeTextures shapes;
    SpriteResolver resolver;
    ByteBudgetCache<TextKey, CachedText> textCache;
    long long frame = 0;
    float scale = 1.0f;  // output pixels per canvas pixel, this frame
    int outputWidth = 0, outputHeight = 0;
    bool retainedTarget = false;
    bool softwareRenderer = false;  // rotations are done on the CPU
    std::vector<DrawCommand> commands;
    std::vector<PlannedItem> items;
    RetainedFrame lastFrame;
    int keptWidth = 0, keptHeight = 0;  // the output the kept frame was planned for
    float keptScale = 0.0f;
    bool settling = false;
    std::vector<std::pair<size_t, SDL_Rect>> occluders;  // command index, opaque output pixels
    std::vector<char> hidden;
    struct DrawnSize {
        int w, h, frames;
        long long lastFrame;
    };
    std::unordered_map<const Node*, DrawnSize> pictureSizes;
    DirtyRegion region;
    long long lastDrawnPixels = 0;
};

}  // namespace delvyn
