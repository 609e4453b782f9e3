#pragma once
// The landing screen (scene node "landing"): the title and one status line ("statusText") from
// launch until the town is set up. When its intro has played it asks the catalogue to finish
// start-up (AssetStorage::StartSpriteMapBuild), which comes back to LoginPlayer(); MoveToTown()
// leaves through the portal transition. A World service (NewLandingPageController::Instance()).
#include <functional>
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;

class NewLandingPageController : public Behaviour {
public:
    static constexpr float INTRO_SECONDS = 1.5f;
    static constexpr const char* MUSIC_LIST = "landing_page_01";
    static constexpr const char* BACKDROP = "bg_landing";  // pictures of the art manifest
    static constexpr const char* EMBLEM = "landing_emblem";
    // The stand-in portal transition, used until the real one is wired in.
    static constexpr float FADE_OUT_SECONDS = 0.5f;
    static constexpr float ZOOM_OUT_SECONDS = 0.5f;

    // The portal's zoom-out: runs fadedOut when the screen is covered, zoomedOut at the end.
    using ZoomOut = std::function<void(std::function<void()> fadedOut, std::function<void()> zoomedOut)>;

    NewLandingPageController(Scene& scene, AssetStorage& catalogue);

    static NewLandingPageController& Instance();

    void ChangeLoadText(const std::string& newText);
    // Runs the login's entry point (LoginController::LoginLogic).
    void LoginPlayer();
    void MoveToTown();

    // Wiring: the login's entry point, the town's set-up (run while the screen is faded), the
    // portal transition and the landing music.
    void SetLoginLogic(std::function<void()> logic) { loginLogic = std::move(logic); }
    void SetTownSetup(std::function<void()> setup) { townSetup = std::move(setup); }
    void SetZoomOut(ZoomOut transition) { zoomOut = std::move(transition); }
    void SetMusicPlayer(std::function<void(const std::string& list)> play) { playMusic = std::move(play); }

    std::string StatusText() const;
    bool IntroEnded() const { return introEnded; }
    bool IsMovingToTown() const { return movingToTown; }

protected:
    void OnEnable() override;

private:
    Sequence Intro();
    Sequence StandInZoomOut(std::function<void()> fadedOut, std::function<void()> zoomedOut);

    AssetStorage& catalogue;
    Node* root = nullptr;
    Node* statusText = nullptr;
    std::function<void()> loginLogic;
    std::function<void()> townSetup;
    ZoomOut zoomOut;
    std::function<void(const std::string&)> playMusic;
    bool introStarted = false;
    bool introEnded = false;
    bool movingToTown = false;
};

}  // namespace delvyn
