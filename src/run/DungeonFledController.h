#pragma once
// The fled banner shown when the player leaves a run before the deck is done. Its nodes are built
// by DungeonScreenLayout under "dungeon/fled".
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class SoundCues;

class DungeonFledController : public SequenceOwner {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr float EXIT_SECONDS = 1.0f;

    DungeonFledController(Node& panel, SoundCues& sounds, PopupStack& popups);

    void StartFlee(std::function<void()> afterFlee);
    bool IsShown() const { return fledText->ActiveSelf(); }

private:
    SoundCues& sounds;
    PopupStack& popups;
    Sequence Flee(std::function<void()> afterFlee);

    Node* fledText;
};

}  // namespace delvyn
