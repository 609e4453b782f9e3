#pragma once
// The black overlay behind the slide-out panel. Fading in brings it to the front and makes it
// catch taps; fading out lets taps through and, a second later, moves it behind. Its animator
// takes "fade_in", "fade_out" and "turn_off". It also drives the bottom bar for the panel and
// sets the shell up when the town opens. A World service.
#include "platform/Scene.h"

namespace delvyn {

class MainOverlayController : public SequenceOwner {
public:
    static constexpr float OPACITY = 0.72f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float MOVE_BACK_SECONDS = 1.0f;

    explicit MainOverlayController(Node& shellRoot);
    static MainOverlayController& Instance();

    void Setup();
    void FadeInBlackOverlay();
    void FadeOutBlackOverlay();
    void TurnOnBlackOverlay();
    void TurnOffBlackOverlay();
    void ResetBlackOverlay();
    void MoveToFront();
    void MoveToBack();
    void SlideDownBottomBar();
    void SlideUpBottomBar();
    void ResetBottomBar();
    void SlideDownCanvas();

    Node& GetNode() const { return *overlay; }
    Animator& Anim() const { return *anim; }
    bool InFront() const;

private:
    Sequence MoveToBackLater();

    Node* overlay;
    Animator* anim;
};

}  // namespace delvyn
