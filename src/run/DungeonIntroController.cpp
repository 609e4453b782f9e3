/*
 * Fades a title ribbon in and out over the dungeon table as the dungeonIntro event turns true and
 * false. The constructor builds the ribbon hidden and connects the event; Start fills both labels
 * from the catalogue's dungeon that holds the current zone, and Stop fades the ribbon out and
 * hides it. Both drop the ribbon's running tweens first, so a quick change between them leaves one
 * fade in charge.
 */
#include "run/DungeonIntroController.h"

#include <cctype>

#include "content/AssetStorage.h"
#include "platform/Tween.h"
#include "run/DungeonScreenLayout.h"
#include "run/GameflowController.h"
#include "run/RunEvents.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float RIBBON_WIDTH = 1080.0f;
constexpr float RIBBON_HEIGHT = 220.0f;

std::string Upper(std::string text) {
    // toupper is undefined for most negative values, which a non-ASCII char can have, hence the
    // cast through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

DungeonIntroController::DungeonIntroController(Node& dungeon, RunEvents& events, TweenRunner& tweenRunner,
                                               const GameflowController& gameflow)
    : tweens(tweenRunner), run(gameflow) {
    ribbon = &UiKit::Panel(dungeon, "intro", {RIBBON_WIDTH, RIBBON_HEIGHT}, Color{0.05f, 0.04f, 0.07f, 0.82f});
    ribbon->SetPosition(0, DungeonScreenLayout::DECK_Y);
    title = &UiKit::Label(*ribbon, "title", "", {1000, 100}, 70);
    title->SetPosition(0, -30);
    title->GetText()->SetColor(UiPalette::Gold());
    subtitle = &UiKit::Label(*ribbon, "subtitle", "", {1000, 60}, 36);
    subtitle->SetPosition(0, 58);
    subtitle->GetText()->SetColor(UiPalette::TextDim());
    ribbon->SetActive(false);
    heard = events.dungeonIntro.Connect([this](bool starting) { starting ? Start() : Stop(); });
}

std::string DungeonIntroController::TitleFor(const AssetStorage& catalogue, const Zone& zone) {
    std::shared_ptr<const Dungeon> dungeon = catalogue.GetDungeonByZoneID(zone.ZoneID);
    return dungeon ? Upper(dungeon->DungeonName) : std::string();
}

std::string DungeonIntroController::SubtitleFor(const AssetStorage& catalogue, const Zone& zone) {
    std::shared_ptr<const Dungeon> dungeon = catalogue.GetDungeonByZoneID(zone.ZoneID);
    if (!dungeon) return {};
    for (size_t i = 0; i < dungeon->Zones.size(); ++i) {
        if (dungeon->Zones[i].ZoneID == zone.ZoneID)
            return "ZONE " + std::to_string(i + 1) + " OF " + std::to_string(dungeon->Zones.size());
    }
    return {};
}

void DungeonIntroController::Start() {
    if (!run.currentZone) return;
    // The run has read its zone from the catalogue already.
    const AssetStorage& catalogue = AssetStorage::Instance();
    const std::string name = TitleFor(catalogue, *run.currentZone);
    // A zone outside the catalogue's dungeons has no title, and the ribbon stays as it was.
    if (name.empty()) return;
    title->GetText()->SetText(name);
    subtitle->GetText()->SetText(SubtitleFor(catalogue, *run.currentZone));
    // A fade-out still running would end by hiding the ribbon that is being shown here.
    tweens.KillTweensOf(*ribbon);
    ribbon->SetOpacity(0.0f);
    ribbon->SetActive(true);
    ribbon->SetAsLastSibling();
    tweens.Fade(*ribbon, 1.0f, FADE_IN_SECONDS);
}

void DungeonIntroController::Stop() {
    if (!ribbon->ActiveSelf()) return;
    tweens.KillTweensOf(*ribbon);
    // Hiding waits for the fade to finish; done at once, it would cut the fade off.
    tweens.Fade(*ribbon, 0.0f, FADE_OUT_SECONDS).OnComplete([this] { ribbon->SetActive(false); });
}

}  // namespace delvyn
