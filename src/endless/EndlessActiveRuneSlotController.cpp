/*
 * Draws one place in the row of working runes. The constructor builds a hidden slot with its
 * pictures, glows and uses badge, and Draw then fills these in from the rune it is given. Fill
 * turns the uses left into the share that the glows and the ready picture show. Nothing is kept
 * between draws but the nodes themselves.
 */
#include "endless/EndlessActiveRuneSlotController.h"

#include <algorithm>
#include <string>

#include "common/TextFormat.h"
#include "platform/Scene.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float GLOW_OPACITY = 0.45f;
constexpr float SPARKLE_OPACITY = 0.4f;
}  // namespace

EndlessActiveRuneSlotController::EndlessActiveRuneSlotController(Node& parent, int index) {
    slot = &parent.AddChild("activeRune" + std::to_string(index));
    slot->SetSize(SIZE, SIZE);
    // The outer glow is a quarter larger than the rune, 150 against 120, so it shows as a rim
    // around it.
    outerGlow = &UiKit::Icon(*slot, "outerGlow", UiKit::CIRCLE, {SIZE * 1.25f, SIZE * 1.25f});
    outerGlow->SetOpacity(GLOW_OPACITY);
    chargingPicture = &UiKit::Icon(*slot, "chargingPicture", "", {SIZE, SIZE});
    picture = &UiKit::Icon(*slot, "picture", "", {SIZE, SIZE});
    activeGlow = &UiKit::Icon(*slot, "activeGlow", "", {SIZE * 1.1f, SIZE * 1.1f});
    activeGlow->SetOpacity(SPARKLE_OPACITY);
    // The uses left, on a badge at the rune's corner.
    usesText = &UiKit::Icon(*slot, "usesText", UiKit::CIRCLE, {SIZE * 0.46f, SIZE * 0.46f});
    usesText->SetPosition(SIZE * 0.38f, SIZE * 0.38f);
    usesText->GetImage()->tint = UiPalette::PanelDark();
    RichText& uses = usesText->AddText();
    uses.SetFontSize(SIZE * 0.3f);
    uses.SetColor(UiPalette::Text());
    slot->SetActive(false);
}

float EndlessActiveRuneSlotController::Fill(const PlayerRune& rune) {
    const int duration = rune.CurrentRune ? rune.CurrentRune->duration : 0;
    if (duration <= 0) return 0.0f;
    // With 3 turns left of 4 this gives 0.75; the casts avoid whole-number division, which would
    // give 0. More turns than the duration still count as 1.
    return std::clamp(static_cast<float>(rune.RemainingTurns) / static_cast<float>(duration), 0.0f, 1.0f);
}

void EndlessActiveRuneSlotController::Draw(const PlayerRune* rune) {
    const bool shown = rune != nullptr && rune->CurrentRune != nullptr;
    slot->SetActive(shown);
    if (!shown) return;
    const Rune& record = *rune->CurrentRune;
    const float fill = Fill(*rune);
    chargingPicture->GetImage()->sprite = record.chargingImage;
    picture->GetImage()->sprite = record.readyImage;
    activeGlow->GetImage()->sprite = record.activeGlow;
    // Text that gives no colour leaves the tint as it was.
    if (auto colour = Color::FromHex(record.outerglowColor)) outerGlow->GetImage()->tint = *colour;
    // The charging picture is left out, so it stays whole and shows where the ready picture has
    // emptied.
    for (Node* filled : {outerGlow, picture, activeGlow}) filled->GetImage()->fill = fill;
    usesText->GetText()->SetText(WithThousands(rune->RemainingTurns));
}

}  // namespace delvyn
