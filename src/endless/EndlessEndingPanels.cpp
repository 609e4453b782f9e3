#include "endless/EndlessEndingPanels.h"

#include "ui/RequireNode.h"

namespace delvyn {

EndlessEndingPanels::EndlessEndingPanels(Node& screen, RunEvents& events, SoundCues& sounds)
    : death(RequireNode(screen, "playerDeath"), events, sounds), fled(RequireNode(screen, "fled"), sounds) {}

}  // namespace delvyn
