#pragma once
// The deck-complete panel: the new difficulty and loot multiplier, a shield, a text and a strip with
// the replay and leave buttons that come down one after the other. Its nodes are built by
// DungeonScreenLayout under "dungeon/dungeonComplete".
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class SoundCues;

class DungeonCompleteController : public SequenceOwner {
public:
    static constexpr float RAISE_SECONDS = 0.8f;

    DungeonCompleteController(Node& panel, SoundCues& sounds, PopupStack& popups);

    // Layout times.
    float shieldTime = 0.3f;
    float textTime = 0.5f;
    float dropDownTime = 0.5f;

    void Setup(float mult, int retryNum);
    void Leave();
    // The run turns the panel's buttons on: taps wait out the input guard first.
    void ButtonsLive();

    bool IsShown() const { return panel->ActiveSelf(); }
    const std::string& RetryText() const;
    const std::string& MultiplierText() const;

    static std::string RetryLine(int retryNum);
    static std::string MultiplierLine(float mult);

private:
    SoundCues& sounds;
    PopupStack& popups;
    Sequence Lower();
    Sequence Raise();

    Node* panel;
    Animator* shield;
    Animator* text;
    Animator* buttonStrip;
};

}  // namespace delvyn
