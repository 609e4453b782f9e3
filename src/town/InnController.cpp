/*
 * Runs the inn's book as a small state machine over one panel. The constructor builds the contents
 * page and the three section pages, and ShowOnly keeps a single one of them active. Two fields
 * hold the state: section is the open page, and backTo is what the back button tries first. The
 * GoTo methods set both, and the bestiary and armory callbacks point backTo at their lists. The
 * panel starts inactive, so Setup has to run when it is opened; it also returns both fields to the
 * contents page.
 */
#include "town/InnController.h"

#include "audio/SoundCues.h"
#include "town/ArmoryPageController.h"
#include "town/BeastPageController.h"
#include "town/TownEvents.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
constexpr float CHAPTER_SPACING = 360.0f;

struct Chapter {
    const char* name;
    const char* label;
    const char* picture;
};
// The order matters: the constructor pairs entry i with opens[i], so moving or adding a chapter
// needs the same change there.
constexpr Chapter CHAPTERS[] = {
    {"bestiaryButton", "BESTIARY", "inn_bestiary"},
    {"armoryButton", "ARMORY", "inn_armory"},
    {"statsButton", "STATISTICS", "inn_stats"},
};
}  // namespace

InnController::InnController(Node& parent, Maps maps, PlayerController& players, SoundCues& cues,
                             PotionConfirmMenuController& confirm, TownEvents& townEvents,
                             StatsPageController::NamePopupOpener openNamePopup, std::function<void()> closePanel,
                             const RunHistory* history)
    : sounds(cues), events(townEvents), close(std::move(closePanel)) {
    root = &UiKit::Panel(parent, "innPage", {Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT}, UiPalette::Panel());
    UiKit::Label(*root, "headerText", TITLE, {600, 100}, 56).SetPosition(0, HEADER_Y);
    // This callback and those below capture this, so the controller must stay at the same address
    // for as long as they can be called.
    Node& backButton = UiKit::Button(*root, "backButton", "BACK", {200, 90}, [this] { Back(); });
    backButton.SetPosition(-400, HEADER_Y);
    reveduBalloon = &root->AddChild("reveduBalloon");
    reveduBalloon->SetPosition(-250, 640);
    duzorBalloon = &root->AddChild("duzorBalloon");
    duzorBalloon->SetPosition(250, 640);

    book = &root->AddChild("book");
    book->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    const std::function<void()> opens[] = {[this] { GoToBestiary(); }, [this] { GoToArmory(); },
                                           [this] { GoToStatsSection(); }};
    for (std::size_t i = 0; i < std::size(CHAPTERS); ++i) {
        Node& chapter = UiKit::Button(*book, CHAPTERS[i].name, CHAPTERS[i].label, {760, 300}, opens[i],
                                      UiPalette::PanelDark());
        // The three chapters land at y = -360, 0 and 360. Being 300 high, they leave gaps of 60
        // between them.
        chapter.SetPosition(0, -360.0f + CHAPTER_SPACING * static_cast<float>(i));
        UiKit::Icon(chapter, "picture", CHAPTERS[i].picture, {220, 220}).SetPosition(-230, 0);
        if (Node* label = chapter.FindChild("label")) {
            // Moved right of the centre to make room for the picture on the left.
            label->SetPosition(110, 0);
            label->SetSize(480, 120);
            label->GetText()->SetFontSize(64);
        }
    }

    bestiary = std::make_unique<BeastPageController>(*root, std::move(maps.bestiary), players, sounds);
    bestiary->SetBackToBestiary([this] { SetBackToBestiary(); });
    armory = std::make_unique<ArmoryPageController>(*root, std::move(maps.armory), players, sounds, confirm);
    armory->SetBackToArmory([this] { SetBackToArmory(); });
    stats = std::make_unique<StatsPageController>(*root, players, std::move(openNamePopup), history);
    // ShowOnly reaches into all three section pages, so it can run only after they are built.
    ShowOnly(Section::Book);
    root->SetActive(false);
}

// Defined here because the header only forward declares the bestiary and armory pages, and
// unique_ptr needs the complete type to delete them.
InnController::~InnController() = default;

std::string_view InnController::SectionName(Section open) {
    switch (open) {
        case Section::Bestiary: return "bestiary";
        case Section::Armory: return "armory";
        case Section::Stats: return "stats";
        case Section::Book: break;
    }
    // Book ends up here, as would a value outside the enum, so the caller gets a name in every
    // case.
    return "book";
}

void InnController::ShowOnly(Section open) {
    section = open;
    book->SetActive(open == Section::Book);
    bestiary->Root().SetActive(open == Section::Bestiary);
    armory->Root().SetActive(open == Section::Armory);
    stats->Root().SetActive(open == Section::Stats);
}

void InnController::Setup(bool fromTown) {
    root->SetActive(true);
    ShowOnly(Section::Book);
    backTo = BackTo::Close;
    // BackToBook also comes through Setup, with fromTown false, so turning back to the contents
    // page does not repeat the greeting.
    if (!fromTown) return;
    // Revedu greets first and Duzor answers; both later fall to banter. The dialogue times them.
    events.shopkeeperCue.Emit(SHOP, "greeting", *reveduBalloon);
    events.shopkeeperCue.Emit(SECOND_SHOP, "greeting", *duzorBalloon);
    events.shopkeeperCue.Emit(SHOP, "banter", *reveduBalloon);
    events.shopkeeperCue.Emit(SECOND_SHOP, "banter", *duzorBalloon);
}

void InnController::GoToBestiary() {
    sounds.Play("Page_Flip", 0);
    bestiary->Setup();
    ShowOnly(Section::Bestiary);
    // Written on every entry, so a return to the list left over from an earlier visit does not
    // carry into this one.
    backTo = BackTo::Book;
}

void InnController::GoToArmory() {
    sounds.Play("Page_Flip", 0);
    armory->Setup();
    ShowOnly(Section::Armory);
    backTo = BackTo::Book;
}

void InnController::GoToStatsSection() {
    sounds.Play("Page_Flip", 0);
    ShowOnly(Section::Stats);
    backTo = BackTo::Book;
    // Last: a player without a name is asked for one as the page opens.
    stats->Setup();
}

void InnController::BackToBook() {
    sounds.Play("Page_Flip", 0);
    Setup(false);
}

void InnController::SetBackToBestiary() { backTo = BackTo::BestiaryList; }

void InnController::SetBackToArmory() { backTo = BackTo::ArmoryList; }

void InnController::Back() {
    // From an enemy's page three presses leave the inn. The first returns to the list and sets
    // backTo to Book, the second turns to the contents page, and the third closes the panel.
    switch (backTo) {
        case BackTo::BestiaryList:
            // The return to the list counts only while a page is on display. If none is, control
            // leaves the switch, and as the section is not Book the press turns to the contents
            // page.
            if (bestiary->OnDisplay()) {
                sounds.Play("Page_Flip", 0);
                bestiary->BackToBestiary();
                backTo = BackTo::Book;
                return;
            }
            break;
        case BackTo::ArmoryList:
            if (armory->OnDisplay()) {
                sounds.Play("Page_Flip", 0);
                armory->BackToArmory();
                backTo = BackTo::Book;
                return;
            }
            break;
        case BackTo::Book:
        case BackTo::Close: break;
    }
    if (section != Section::Book) {
        BackToBook();
        return;
    }
    // The close function may be empty, and calling an empty std::function would throw.
    if (close) close();
}

}  // namespace delvyn
