#pragma once
// How the campaign bot plays a whole campaign: how each run is played, when it gives up on the
// next zone for a while and farms an earlier one, and how many runs a playthrough may take.
#include "app/RunBotPolicy.h"

namespace delvyn {

struct CampaignPolicy {
    RunBotPolicy run{40, 0, true, true, true};
    int deathsBeforeFarming = 2;      // deaths in a row on the next zone before going back
    int farmingRuns = 3;              // runs on the last finished zone after that
    int runLimit = 20000;             // a playthrough still unfinished by then stops there
    bool potionsBeforeBosses = true;  // buy a strength and a healing potion before a boss's zone
};

}  // namespace delvyn
