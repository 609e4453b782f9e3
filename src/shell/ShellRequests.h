#pragma once
// What the shell's own widgets ask of the game above them: the settings popup's account link, the
// hidden log panel's endless shortcut and the bottom bar's gear slots. The shell owns this
// interface and its widgets take it at construction; the game flow answers it (GameFlow), shell
// tests with a recorder.
#include "content/LootType.h"

namespace delvyn {

class ShellRequests {
public:
    virtual ~ShellRequests() = default;
    // The offer to link the account with a sign-in service.
    virtual void OpenAccountLinkOffer() = 0;
    // Straight into the endless dungeon, from wherever the player is.
    virtual void StartEndless() = 0;
    // The equipped-item popup for the worn weapon, armour or trinket.
    virtual void ShowEquipped(LootType slot) = 0;
};

}  // namespace delvyn
