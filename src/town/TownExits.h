#pragma once
// Where the town's portal leads: into a zone's run, or into the endless dungeon. The town owns
// this interface and the game flow above it implements it, laying the run out and taking the
// player through the portal.
#include "content/Zone.h"

namespace delvyn {

class TownExits {
public:
    virtual ~TownExits() = default;
    // False when the run cannot lay the zone out; nothing has moved then.
    virtual bool EnterZone(const Zone& zone) = 0;
    // Whether there is an endless run to enter; without one the town shows its stand-in page.
    virtual bool EndlessOpen() const = 0;
    // Through the portal into the endless dungeon; `setUpNow` lays the attempt out before the
    // zoom starts (the log's shortcut), otherwise it is laid out under the fade.
    virtual void EnterEndless(bool setUpNow) = 0;
};

}  // namespace delvyn
