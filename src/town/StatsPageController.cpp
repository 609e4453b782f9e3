#include "town/StatsPageController.h"

#include "common/TextFormat.h"
#include "profile/PlayerController.h"
#include "town/StatEntryController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float TITLE_Y = -510.0f;
constexpr float FIRST_ROW_Y = -420.0f;
constexpr float ROW_SPACING = StatEntryController::HEIGHT + 4.0f;
}  // namespace

StatsPageController::StatsPageController(Node& parent, PlayerController& playerService, NamePopupOpener opener)
    : players(playerService), openNamePopup(std::move(opener)) {
    root = &parent.AddChild("stats");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    UiKit::Label(*root, "titleText", TITLE, {800, 80}, 48).SetPosition(0, TITLE_Y);
    root->Find("titleText")->GetText()->SetColor(UiPalette::Gold());
    rowList = &root->AddChild("rows");
}

StatsPageController::~StatsPageController() = default;

void StatsPageController::Setup() {
    rows.clear();
    rowList->DestroyChildren();
    const Player* player = players.PeekPlayer();
    const std::string name = player && player->PlayerName ? *player->PlayerName : "";
    rows.push_back(
        std::make_unique<StatEntryController>(*rowList, "nameRow", NAME_KEY, name, true, [this] { OpenNamePopup(true); }));
    if (const std::optional<StatsDictionary>& stats = players.GetStats()) {
        int index = 0;
        for (const auto& [key, value] : *stats) {
            // The name row is coloured, so the first statistic is not, the second is, and so on.
            const bool coloured = index % 2 == 1;
            rows.push_back(std::make_unique<StatEntryController>(*rowList, "statRow" + std::to_string(index), key,
                                                                 WithThousands(value), coloured));
            ++index;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Root().SetPosition(0, FIRST_ROW_Y + ROW_SPACING * static_cast<float>(i));
    }
    if (name.empty()) OpenNamePopup(false);
}

void StatsPageController::OpenNamePopup(bool isEdit) {
    if (openNamePopup) openNamePopup(isEdit, [this] { Setup(); });
}

}  // namespace delvyn
