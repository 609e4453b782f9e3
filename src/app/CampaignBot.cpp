/*
 * Plays runs one after another, with a visit to the town before the first and after each finished
 * one, until the campaign is cleared, a run sticks or the limit is reached. ChooseZone picks the
 * zone, the run bot plays it, and Learn turns the outcome into the counters that steer the next
 * choice. Progress itself is not stored here: zone states, coins and level are read from the
 * sandbox's player service each time. The figures of a run are booked to the dungeon that was
 * current when it began.
 */
#include "app/CampaignBot.h"

#include "content/AssetStorage.h"
#include "profile/PlayerController.h"

namespace delvyn {

CampaignBot::CampaignBot(RunSandbox& runSandbox, CampaignPolicy campaignPolicy)
    : sandbox(runSandbox),
      policy(campaignPolicy),
      runs(runSandbox, campaignPolicy.run),
      town(runSandbox.Players(), runSandbox.Catalogue()) {
    size_t index = 0;
    for (const auto& dungeon : sandbox.Catalogue().GetDungeons()) {
        // Borrowed from the catalogue, which has to outlive the bot. A dungeon's place in this
        // list is also its place in CampaignResult::dungeons.
        dungeons.push_back(dungeon.get());
        for (const Zone& zone : dungeon->Zones) {
            if (auto record = sandbox.Catalogue().GetZoneByID(zone.ZoneID)) {
                // A zone that names itself as its next one is taken for a boss's.
                campaign.push_back({record, index, record->NextZoneID == record->ZoneID});
            }
        }
        ++index;
    }
}

Player CampaignBot::NewPlayer(const AssetStorage& catalogue, const Player& start) {
    Player player = start;
    player.PlayerZones.clear();
    for (const auto& dungeon : catalogue.GetDungeons()) {
        for (const Zone& zone : dungeon->Zones) {
            // The ids run on from 1 across all dungeons, and only the very first zone finds the
            // list empty and starts unlocked.
            const int id = static_cast<int>(player.PlayerZones.size()) + 1;
            player.PlayerZones.push_back(
                PlayerZone{id, zone.ZoneID, player.PlayerZones.empty() ? ZoneStatus::Unlocked : ZoneStatus::Locked});
        }
    }
    player.FillInMissingKeys();
    return player;
}

void CampaignBot::Reset() {
    deathsInARow = 0;
    farmingLeft = 0;
}

// A zone the player has no record of counts as locked, so ChooseZone does not pick it as the next
// one to play.
ZoneStatus CampaignBot::StatusOf(const Zone& zone) const {
    const PlayerZone* record = sandbox.Players().GetPlayerZoneByZoneID(zone.ZoneID);
    return record ? record->PlayerZoneStatus : ZoneStatus::Locked;
}

size_t CampaignBot::CurrentDungeon() const {
    for (size_t i = 0; i < dungeons.size(); ++i) {
        if (!town.Cleared(*dungeons[i])) return i;
    }
    return dungeons.size();
}

// The last finished zone that is not a boss's: the safest good haul the bot knows.
const Zone* CampaignBot::FarmZone() const {
    const Zone* best = nullptr;
    for (const CampaignZone& entry : campaign) {
        if (!entry.boss && StatusOf(*entry.zone) == ZoneStatus::Complete) best = entry.zone.get();
    }
    return best;
}

// Uses up one farming run when farming is due, so it must be called once per run. With farmingLeft
// at 3, three calls return the farm zone and the fourth goes back to the first unlocked zone.
const Zone* CampaignBot::ChooseZone() {
    const Zone* farm = FarmZone();
    if (farmingLeft > 0 && farm) {
        --farmingLeft;
        return farm;
    }
    // Farming may be due before any zone is fit for it; the debt is then dropped instead of being
    // carried forward.
    farmingLeft = 0;
    for (const CampaignZone& entry : campaign) {
        if (StatusOf(*entry.zone) == ZoneStatus::Unlocked) return entry.zone.get();
    }
    // Everything open is finished: the bot earns towards the next dungeon's price.
    if (farm) return farm;
    return campaign.empty() ? nullptr : campaign.back().zone.get();
}

void CampaignBot::Learn(const Zone& zone, const RunResult& result) {
    // Called after the run, so a zone won just now is complete too; the outcome test lets that win
    // through to clear the count, while a death on a farmed zone is ignored.
    if (StatusOf(zone) == ZoneStatus::Complete && result.outcome != RunOutcome::Completed) return;  // farming
    if (result.outcome == RunOutcome::Lost) {
        // With the default policy the second death in a row sets three farming runs and starts the
        // count afresh.
        if (++deathsInARow >= policy.deathsBeforeFarming) {
            deathsInARow = 0;
            farmingLeft = policy.farmingRuns;
        }
    } else if (result.outcome == RunOutcome::Completed) {
        deathsInARow = 0;
    }
}

CampaignResult CampaignBot::Play(const Player& start) {
    Reset();
    sandbox.MakeCurrent();
    runs.UsePlayer(start);
    PlayerController& players = sandbox.Players();
    CampaignResult result;
    result.dungeons.resize(dungeons.size());
    for (size_t i = 0; i < dungeons.size(); ++i) result.dungeons[i].dungeonID = dungeons[i]->DungeonID;
    result.startCoins = players.PeekPlayer()->Coins;
    // Without this, the size minus one below would wrap around.
    if (dungeons.empty()) return result;

    auto spendInTown = [&] {
        const TownSpending spent = town.Visit();
        // Once everything is cleared CurrentDungeon is one past the end, so the last dungeon takes
        // the spending.
        DungeonFigures& figures = result.dungeons[std::min(CurrentDungeon(), dungeons.size() - 1)];
        figures.coinsSpent += spent.coins;
        figures.gemsSpent += spent.gems;
    };
    spendInTown();
    while (result.runs < policy.runLimit) {
        const size_t current = CurrentDungeon();
        if (current >= dungeons.size()) {
            result.finished = true;
            break;
        }
        const Zone* zone = ChooseZone();
        if (!zone) break;
        if (policy.potionsBeforeBosses && zone->ZoneType == ZoneType::Boss) {
            const TownSpending spent = town.BuyBossPotions();
            result.dungeons[current].coinsSpent += spent.coins;
        }
        // Read before the run, because a win changes the zone's status.
        const bool farming = StatusOf(*zone) == ZoneStatus::Complete;
        // Taken after the potions are bought and compared before the next town visit, so the
        // difference holds the run's own coins and no purchases.
        const long long coinsBefore = players.PeekPlayer()->Coins;
        const RunResult run = runs.Play(*zone);
        // Leaves before any counting, so a stuck run adds nothing to the run, death or time
        // figures.
        if (run.outcome == RunOutcome::Stuck) {
            result.stuck = true;
            break;
        }
        ++result.runs;
        DungeonFigures& figures = result.dungeons[current];
        ++figures.runs;
        figures.farmingRuns += farming ? 1 : 0;
        figures.gameSeconds += run.gameSeconds;
        figures.deaths += run.outcome == RunOutcome::Lost ? 1 : 0;
        figures.coinsEarned += players.PeekPlayer()->Coins - coinsBefore;
        figures.level = players.PeekPlayer()->Level;
        figures.cleared = town.Cleared(*dungeons[current]);
        Learn(*zone, run);
        spendInTown();
    }
    // The run that clears the last dungeon may also be the one that reaches the limit, and the
    // loop then ends without its own check.
    result.finished = result.finished || CurrentDungeon() >= dungeons.size();
    result.endCoins = players.PeekPlayer()->Coins;
    return result;
}

}  // namespace delvyn
