#include "endless/EndlessRuneFace.h"

#include "common/TextFormat.h"
#include "platform/Scene.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float GLOW_SCALE = 1.3f;
constexpr float GLOW_OPACITY = 0.45f;
// The sparkle lies over the rune's picture; the picture must still read through it.
constexpr float SPARKLE_OPACITY = 0.4f;
const Color COUNT_BACKING{0.0f, 0.0f, 0.0f, 0.55f};
}  // namespace

EndlessRuneFace::EndlessRuneFace(Node& node) : face(node) {
    const Vec2 size = face.Size();
    outerGlow = &UiKit::Icon(face, "outerGlow", UiKit::CIRCLE, {size.x * GLOW_SCALE, size.y * GLOW_SCALE});
    outerGlow->SetOpacity(GLOW_OPACITY);
    picture = &UiKit::Icon(face, "picture", "", size);
    activeGlow = &UiKit::Icon(face, "activeGlow", "", {size.x * 1.1f, size.y * 1.1f});
    activeGlow->SetOpacity(SPARKLE_OPACITY);
    // The count sits on a dark disc so it reads over the grey charging picture.
    chargeText = &UiKit::Icon(face, "chargeText", UiKit::CIRCLE, {size.x * 0.62f, size.y * 0.62f});
    chargeText->GetImage()->tint = COUNT_BACKING;
    RichText& count = chargeText->AddText();
    count.SetFontSize(size.y * 0.36f);
    count.SetColor(UiPalette::Parchment());
    Draw(nullptr);
}

void EndlessRuneFace::Draw(const PlayerRune* rune) {
    const bool owned = rune != nullptr && rune->CurrentRune != nullptr;
    const PlayerRuneState state = owned ? rune->CurrentState : PlayerRuneState::Ready;
    const bool active = owned && state == PlayerRuneState::Active;
    const bool charging = owned && state == PlayerRuneState::Charging;

    picture->SetActive(owned);
    if (owned) picture->GetImage()->sprite = charging ? rune->CurrentRune->chargingImage : rune->CurrentRune->readyImage;

    outerGlow->SetActive(active);
    activeGlow->SetActive(active);
    if (active) {
        // A colour that does not read keeps the glow's last one.
        if (auto colour = Color::FromHex(rune->CurrentRune->outerglowColor)) outerGlow->GetImage()->tint = *colour;
        activeGlow->GetImage()->sprite = rune->CurrentRune->activeGlow;
    }

    chargeText->SetActive(charging);
    chargeText->GetText()->SetText(charging ? WithThousands(rune->CurrentChargeTime) : "");
}

}  // namespace delvyn
