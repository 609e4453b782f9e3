#pragma once
// A status icon on a card: shows the icon of a status type, or hides. An icon that was never set
// starts hidden.
#include "content/StatusType.h"
#include "platform/Scene.h"

namespace delvyn {

class StatusSpriteController {
public:
    explicit StatusSpriteController(Node& icon);

    void SetSpriteByType(StatusType statusType);
    void RemoveStatusSprite();
    bool IsShown() const { return icon->ActiveSelf(); }
    const std::string& Sprite() const;

    // The icon's picture name for a type (the catalogue's status icons when there are any).
    static std::string IconName(StatusType statusType);

private:
    Node* icon;
};

}  // namespace delvyn
