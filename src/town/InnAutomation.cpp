/*
 * Turns the inn's live controllers into a JSON report for the automation console. Register hooks
 * State up as the provider, and State finds the inn in the world and gives its pages to one helper
 * for each part. Nothing is cached, so a report shows the pages as they are when it is asked for.
 */
#include "town/InnAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "town/BeastDisplayController.h"
#include "town/BeastPageController.h"
#include "town/BeastSectionController.h"
#include "town/BeastSelectMenuController.h"
#include "town/BeastTileController.h"
#include "town/InnController.h"
#include "town/RunHistory.h"
#include "town/StatEntryController.h"
#include "town/StatsPageController.h"

namespace delvyn {

namespace {
using nlohmann::json;

json StatsState(const StatsPageController& stats) {
    json rows = json::array();
    // Rows are listed even while the page is closed, so a reader has to check "open" before taking
    // them as visible.
    for (const auto& row : stats.Rows()) {
        rows.push_back({{"name", row->Root().Name()},
                        {"key", row->KeyText()},
                        {"value", row->ValueText()},
                        {"coloured", row->Coloured()},
                        {"edit", row->HasEditButton()}});
    }
    return {{"open", stats.Root().ActiveInHierarchy()}, {"rows", std::move(rows)}};
}

// Every entry the device keeps, newest first, with the facts and the line the page shows.
json HistoryState(World& world, const StatsPageController& stats) {
    json rows = json::array();
    // Without a history in the world "rows" stays an empty array, and the report keeps its shape.
    if (const RunHistory* history = world.TryGet<RunHistory>()) {
        for (const RunHistoryEntry& entry : history->Entries()) {
            json row = entry.ToJson();
            // Added beside the entry's own fields; a field of the same name in ToJson would be
            // overwritten here.
            row["line"] = entry.Line();
            rows.push_back(std::move(row));
        }
    }
    // The history counts as shown only if the page has it showing and is itself active.
    // "rowsShown" counts the page's rows while "rows" comes from the stored history, so the two
    // can differ.
    return {{"shown", stats.HistoryShown() && stats.Root().ActiveInHierarchy()},
            {"rowsShown", stats.HistoryRows().size()},
            {"rows", std::move(rows)}};
}

json BestiaryState(const BeastPageController& bestiary) {
    json sections = json::array();
    for (const auto& section : bestiary.List().Sections()) {
        json tiles = json::array();
        for (const auto& tile : section->Tiles()) {
            tiles.push_back({{"enemyID", tile->EnemyID()},
                             {"seen", tile->IsSeen()},
                             {"name", tile->NameText()},
                             {"golden", tile->Badge() != nullptr},
                             {"leftSide", tile->LeftSide()}});
        }
        sections.push_back({{"dungeonID", section->DungeonID()},
                            {"shown", section->IsShown()},
                            {"locked", section->IsLocked()},
                            {"tiles", std::move(tiles)}});
    }
    json out = {{"open", bestiary.Root().ActiveInHierarchy()}, {"sections", std::move(sections)}};
    // The display is read only while an enemy's page is on show. Otherwise the key is still there
    // with an explicit null.
    if (bestiary.OnDisplay()) {
        const BeastDisplayController& display = bestiary.Display();
        out["display"] = {{"enemyID", display.EnemyID()},
                          {"name", display.NameText()},
                          {"description", display.DescriptionText()},
                          {"mostOften", display.MostOftenText()},
                          {"golden", display.BadgeShown()}};
    } else {
        out["display"] = nullptr;
    }
    return out;
}
}  // namespace

void InnAutomation::Register(AutomationConsole& console, World& world) {
    // The provider holds a reference to the world, so the world must outlive the console's use of
    // it.
    console.AddStateProvider("inn", [&world] { return State(world); });
}

json InnAutomation::State(World& world) {
    InnController* inn = world.TryGet<InnController>();
    // A world without an inn answers with an empty object, not with null or an error.
    if (!inn) return json::object();
    return {{"open", inn->Root().ActiveInHierarchy()},
            {"section", std::string(InnController::SectionName(inn->OpenSection()))},
            {"stats", StatsState(inn->Stats())},
            {"history", HistoryState(world, inn->Stats())},
            {"bestiary", BestiaryState(inn->Bestiary())}};
}

}  // namespace delvyn
