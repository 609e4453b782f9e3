/*
 * Finds the "playerDeath" and "fled" nodes under the given screen and builds one ending controller
 * over each.
 */
#include "endless/EndlessEndingPanels.h"

#include "ui/RequireNode.h"

namespace delvyn {

EndlessEndingPanels::EndlessEndingPanels(Node& screen, RunEvents& events, SoundCues& sounds, PopupStack& popups)
    : death(RequireNode(screen, "playerDeath"), events, sounds, popups),
      fled(RequireNode(screen, "fled"), sounds, popups) {}

}  // namespace delvyn
