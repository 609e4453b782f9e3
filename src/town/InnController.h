#pragma once
// The inn's book in the slide-out panel: a contents page with its three sections (the bestiary,
// the armory and the statistics), each opened with a page flip while the others close. The back
// button closes the panel from the contents page, returns to the contents page from a section,
// and from an enemy's or a gear item's page returns to that section's list. Opened from town the
// book greets the player through its two innkeepers' balloon anchors (the lines and balloons
// belong to the dialogue). Built by the inn's services, registered for SlideOutMenu::Inn.
//
//   innPage
//     headerText "INN", backButton/label
//     reveduBalloon, duzorBalloon        (balloon anchors)
//     book/{bestiaryButton, armoryButton, statsButton}   (the contents page)
//     bestiary                (see BeastPageController)
//     armory                  (see ArmoryPageController)
//     stats                   (see StatsPageController)
#include <functional>
#include <memory>
#include <string_view>

#include "content/ArmoryMap.h"
#include "content/BestiaryMap.h"
#include "platform/Scene.h"
#include "town/StatsPageController.h"

namespace delvyn {

class ArmoryPageController;
class BeastPageController;
class PlayerController;
class PotionConfirmMenuController;
class RunHistory;
class SoundCues;
struct TownEvents;

class InnController {
public:
    static constexpr const char* TITLE = "INN";
    static constexpr const char* SHOP = "inn";
    static constexpr const char* SECOND_SHOP = "innSecond";

    enum class Section { Book, Bestiary, Armory, Stats };

    struct Maps {
        BestiaryMap bestiary;
        ArmoryMap armory;
    };

    InnController(Node& parent, Maps maps, PlayerController& players, SoundCues& sounds,
                  PotionConfirmMenuController& confirm, TownEvents& events,
                  StatsPageController::NamePopupOpener openNamePopup, std::function<void()> close,
                  const RunHistory* history = nullptr);
    ~InnController();

    // fromTown: the panel opened the inn from the town, and the innkeepers greet the player.
    void Setup(bool fromTown);
    void GoToBestiary();
    void GoToArmory();
    void GoToStatsSection();
    void BackToBook();
    // While an enemy's or a gear page is open, the back button returns to that list.
    void SetBackToBestiary();
    void SetBackToArmory();
    // What the back button does now.
    void Back();

    Section OpenSection() const { return section; }
    static std::string_view SectionName(Section section);
    Node& Root() const { return *root; }
    BeastPageController& Bestiary() const { return *bestiary; }
    ArmoryPageController& Armory() const { return *armory; }
    StatsPageController& Stats() const { return *stats; }

private:
    enum class BackTo { Close, Book, BestiaryList, ArmoryList };

    void ShowOnly(Section open);

    SoundCues& sounds;
    TownEvents& events;
    std::function<void()> close;
    Node* root;
    Node* book;
    Node* reveduBalloon;
    Node* duzorBalloon;
    std::unique_ptr<BeastPageController> bestiary;
    std::unique_ptr<ArmoryPageController> armory;
    std::unique_ptr<StatsPageController> stats;
    Section section = Section::Book;
    BackTo backTo = BackTo::Close;
};

}  // namespace delvyn
