#pragma once
// The full-screen portal transition between the town and a run (one per World). ZoomIn takes the
// player through the portal into a run, ZoomOut brings them back out (after a run, and from the
// landing screen into the town). Each gives the portal's three images the endless or the normal
// pictures, stores its two callbacks and fires "zoom_in_force" or "zoom_out_force"; the animation
// raises "faded" when the screen is covered (the moment to swap what lies beneath) and "finished"
// when the zoom is over. The transition swallows taps from its start to its end.
//
//   portalTransition          (root child, drawn above every screen)
//     fade                    black cover
//     outside, inside, insideSecond
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class SoundCues;

class PortalTransitionController : public Behaviour {
public:
    static constexpr int DRAW_LAYER = 150;
    static constexpr float ZOOM_SECONDS = 1.5f;
    static constexpr float FADED_POINT = 0.5f;
    static constexpr const char* ZOOM_IN = "zoom_in_force";
    static constexpr const char* ZOOM_OUT = "zoom_out_force";
    static constexpr const char* FADED_EVENT = "faded";
    static constexpr const char* FINISHED_EVENT = "finished";

    // Builds the transition's nodes under `root` and its clips in the scene's clip library.
    PortalTransitionController(Node& root, SoundCues& sounds);
    ~PortalTransitionController() override;

    static PortalTransitionController& Instance();

    void ZoomIn(bool isEndless, std::function<void()> fadeInAction, std::function<void()> zoomInAction);
    void ZoomOut(bool isEndless, std::function<void()> fadeOutAction, std::function<void()> zoomOutAction);

    bool IsRunning() const { return running; }
    bool ShowsEndless() const { return endlessLook; }
    Node& Root() const { return *root; }

private:
    SoundCues& sounds;
    void Start(bool isEndless, const char* trigger, std::function<void()> onFaded, std::function<void()> onFinished);
    void SetPictures(bool isEndless);
    void OnFaded();
    void OnFinished();
    static void RegisterClips(ClipLibrary& clips);

    Node* root;
    Node* outside;
    Node* inside;
    Node* insideSecond;
    std::function<void()> fadedAction;
    std::function<void()> finishedAction;
    bool running = false;
    bool endlessLook = false;
};

}  // namespace delvyn
