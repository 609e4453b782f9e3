/*
 * Builds one history row under the given parent, a backing panel and two left-aligned labels
 * filled once from the entry. The accessors read the text back from the labels instead of keeping
 * a copy.
 */
#include "town/HistoryEntryController.h"

#include "town/RunHistoryEntry.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float PAD = 24.0f;
constexpr float LINE_HEIGHT = HistoryEntryController::HEIGHT * 0.5f;
}  // namespace

HistoryEntryController::HistoryEntryController(Node& parent, const std::string& name, const RunHistoryEntry& entry,
                                               bool coloured) {
    root = &parent.AddChild(name);
    root->SetSize(WIDTH, HEIGHT);
    // An uncoloured row still gets its background node, only clear, so both kinds of row have the
    // same tree.
    UiKit::Panel(*root, "background", {WIDTH, HEIGHT}, coloured ? UiPalette::PanelDark() : UiPalette::Clear());
    const float textWidth = WIDTH - PAD * 2.0f;
    headingText = &UiKit::Label(*root, "headingText", entry.Heading(), {textWidth, LINE_HEIGHT}, 32, TextAlign::Left);
    // y grows downwards from the row's centre. The heading sits at -26 + 4 = -22 and the outcome
    // at 26 - 4 = 22, so the nudges draw the two lines together.
    headingText->SetPosition(0, -LINE_HEIGHT * 0.5f + 4.0f);
    headingText->GetText()->SetColor(UiPalette::Parchment());
    outcomeText = &UiKit::Label(*root, "outcomeText", entry.Outcome(), {textWidth, LINE_HEIGHT}, 30, TextAlign::Left);
    outcomeText->SetPosition(0, LINE_HEIGHT * 0.5f - 4.0f);
    // A completed zone reads in gold; the words say the ending either way.
    if (entry.Ending == RunHistoryEntry::COMPLETED) outcomeText->GetText()->SetColor(UiPalette::Gold());
}

const std::string& HistoryEntryController::HeadingText() const { return headingText->GetText()->Text(); }

const std::string& HistoryEntryController::OutcomeText() const { return outcomeText->GetText()->Text(); }

}  // namespace delvyn
