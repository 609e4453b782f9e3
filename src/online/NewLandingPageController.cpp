#include "online/NewLandingPageController.h"

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "online/PopupLayout.h"
#include "platform/World.h"
#include "ui/UiKit.h"

namespace delvyn {

NewLandingPageController::NewLandingPageController(Scene& scene, AssetStorage& assets) : catalogue(assets) {
    root = &scene.Root().AddChild("landing");
    root->SetSize(PopupLayout::CANVAS_WIDTH, PopupLayout::CANVAS_HEIGHT);
    root->AddImage(BACKDROP);
    UiKit::Icon(*root, "emblem", EMBLEM, {300, 300}).SetPosition(0, -780);
    Node& title = PopupLayout::Label(*root, "title", "<color=#FFE400>DELVYN</color>", -500, 120);
    title.SetSize(1000, 240);
    statusText = &PopupLayout::Label(*root, "statusText", "", 500, 44);
    AttachTo(*root);
}

NewLandingPageController& NewLandingPageController::Instance() { return delvyn::Instance<NewLandingPageController>(); }

void NewLandingPageController::OnEnable() {
    // The landing screen shows once per launch: its intro runs the first time only.
    if (introStarted) return;
    introStarted = true;
    StartSequence(Intro());
}

Sequence NewLandingPageController::Intro() {
    // One frame first, so that everything built after the landing screen is there for the music.
    co_await NextFrame();
    if (playMusic) playMusic(MUSIC_LIST);
    co_await Wait(INTRO_SECONDS);
    introEnded = true;
    // The catalogue waits for its content, builds the sprite map and then hands back to us.
    if (!catalogue.StartSpriteMapBuild([this] { LoginPlayer(); })) AddToLog("NO SCHEDULER FOR THE START-UP");
}

void NewLandingPageController::ChangeLoadText(const std::string& newText) { statusText->GetText()->SetText(newText); }

std::string NewLandingPageController::StatusText() const { return statusText->GetText()->Text(); }

void NewLandingPageController::LoginPlayer() {
    if (loginLogic) loginLogic();
}

void NewLandingPageController::MoveToTown() {
    if (movingToTown) return;
    movingToTown = true;
    auto fadedOut = [this] {
        if (townSetup) townSetup();
    };
    auto zoomedOut = [this] {
        root->SetActive(false);
        movingToTown = false;
    };
    if (zoomOut) {
        zoomOut(fadedOut, zoomedOut);
    } else {
        StartSequence(StandInZoomOut(fadedOut, zoomedOut));
    }
}

Sequence NewLandingPageController::StandInZoomOut(std::function<void()> fadedOut, std::function<void()> zoomedOut) {
    co_await Wait(FADE_OUT_SECONDS);
    fadedOut();
    co_await Wait(ZOOM_OUT_SECONDS);
    zoomedOut();
}

}  // namespace delvyn
