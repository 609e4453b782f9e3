#pragma once
// The small status icon on a card's health display. SetSpriteByType shows the icon of a status
// type on the node's image; RemoveStatusSprite hides the node. An icon that was never set hides
// itself when its screen starts, so a fresh card shows no status.
#include "content/StatusType.h"
#include "platform/scene/Behaviour.h"

namespace delvyn {

class StatusUtility;

class StatusSpriteController : public Behaviour {
public:
    // Icons come from `utility`, or from the world's StatusUtility when none is given.
    explicit StatusSpriteController(const StatusUtility* utility = nullptr);

    void SetSpriteByType(StatusType statusType);
    void RemoveStatusSprite();
    bool WasSet() const { return wasSet; }

protected:
    void OnEnable() override;

private:
    const StatusUtility& Icons() const;

    const StatusUtility* utility;
    bool wasSet = false;
};

}  // namespace delvyn
