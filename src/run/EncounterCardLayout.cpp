#include "run/EncounterCardLayout.h"

#include "platform/Scene.h"
#include "run/RunColors.h"
#include "ui/LayoutParts.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
using namespace LayoutParts;

Node& Label(Node& parent, const char* name, float x, float y, float w, TextAlign align, Color color = RunColors::WHITE) {
    Node& node = Part(parent, name, x, y, w, 80);
    RichText& text = node.AddText();
    text.SetFontSize(EncounterCardLayout::NUMBER_FONT_SIZE);
    text.SetAlign(align);
    text.SetColor(color);
    return node;
}

// A number with its icon in front: the icon at the plate's edge, the number towards the middle.
void IconNumber(Node& area, const char* icon, const char* iconName, const char* text, float side) {
    Picture(area, iconName, side * 140.0f, 0, 62, 62, icon);
    Label(area, text, side * 52.0f, 0, 100, side < 0 ? TextAlign::Left : TextAlign::Right);
}

// The card's own motions. The back lies over the face until the card is turned: "flip" narrows
// the card to an edge, drops the back and widens it again face up; "clairvoyance" lifts the card,
// turns it face up for a look and lays it back face down; "exit" drops it off the table and
// "death" swells and shrinks a beaten enemy away.
void AddMotions(Animator& animator) {
    constexpr float F = EncounterCardLayout::FLIP_SECONDS;
    AnimationClip flip(F);
    flip.Track(TweenProperty::ScaleX, {{0.0f, 1.0f}, {F * 0.5f, 0.0f, Ease::InQuad}, {F, 1.0f, Ease::OutQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {F * 0.5f, 1.0f}, {F * 0.5f + 0.001f, 0.0f}}, "cardBack")
        .Event(0.5f, "midpoint");
    animator.AddState("flip", flip);

    constexpr float P = EncounterCardLayout::PEEK_SECONDS;
    constexpr float T = F * 0.5f;  // one half-turn
    AnimationClip peek(P);
    peek.Track(TweenProperty::PositionY,
               {{0.0f, 0.0f}, {T, -60.0f, Ease::OutQuad}, {P - T, -60.0f}, {P, 0.0f, Ease::InQuad}}, {}, true)
        .Track(TweenProperty::ScaleX, {{0.0f, 1.0f},
                                       {T * 0.5f, 0.0f, Ease::InQuad},
                                       {T, 1.0f, Ease::OutQuad},
                                       {P - T, 1.0f},
                                       {P - T * 0.5f, 0.0f, Ease::InQuad},
                                       {P, 1.0f, Ease::OutQuad}})
        .Track(TweenProperty::Opacity,
               {{0.0f, 1.0f},
                {T * 0.5f, 1.0f},
                {T * 0.5f + 0.001f, 0.0f},
                {P - T * 0.5f, 0.0f},
                {P - T * 0.5f + 0.001f, 1.0f}},
               "cardBack");
    animator.AddState("clairvoyance", peek);

    constexpr float E = EncounterCardLayout::EXIT_SECONDS;
    AnimationClip exit(E);
    exit.Track(TweenProperty::PositionY, {{0.0f, 0.0f}, {E, 1500.0f, Ease::InCubic}}, {}, true);
    animator.AddState("exit", exit);

    constexpr float D = EncounterCardLayout::DEATH_SECONDS;
    AnimationClip death(D);
    death
        .Track(TweenProperty::Scale, {{0.0f, Vec2{1.0f, 1.0f}},
                                      {D * 0.3f, Vec2{1.12f, 1.12f}, Ease::OutQuad},
                                      {D, Vec2{0.2f, 0.2f}, Ease::InQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {D * 0.3f, 1.0f}, {D, 0.0f}});
    animator.AddState("death", death);
}
}  // namespace

void EncounterCardLayout::AddFlyOff(Animator& animator, float y) {
    // From where the layout puts it, never from where the last one ended, so numbers never drift.
    constexpr float S = FLY_OFF_SECONDS;
    AnimationClip flyOff(S);
    flyOff.Track(TweenProperty::PositionY, {{0.0f, y}, {S, y - 140.0f, Ease::OutQuad}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {S * 0.6f, 1.0f}, {S, 0.0f}});
    animator.AddState("fly_off", flyOff);
}

void EncounterCardLayout::AddCritBurst(Animator& animator) {
    // A burst that swells past its size, settles and fades, leaving the face clear for the next blow.
    constexpr float S = CRIT_BURST_SECONDS;
    AnimationClip burst(S);
    burst
        .Track(TweenProperty::Scale,
               {{0.0f, Vec2{0.4f, 0.4f}}, {S * 0.2f, Vec2{1.15f, 1.15f}, Ease::OutQuad}, {S * 0.35f, Vec2{1.0f, 1.0f}}})
        .Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {S * 0.6f, 1.0f}, {S, 0.0f}});
    animator.AddState("burst", burst);
}

void EncounterCardLayout::AddFlyOffBacking(Node& flyoff) {
    // A dark pad under the number keeps the red readable over a green plate or a bright picture.
    // The number rests see-through until its first flight, so the pad never shows on its own.
    Node& backing = Picture(flyoff, "backing", 0, 0, 200, 96, UiKit::PANEL);
    backing.GetImage()->tint = Color{0.04f, 0.03f, 0.05f, 0.72f};
    flyoff.SetOpacity(0.0f);
}

Node& EncounterCardLayout::Build(Node& parent, const std::string& name) {
    Node& card = parent.AddChild(name);
    card.SetSize(WIDTH, HEIGHT);
    Animator& animator = card.AddAnimator();
    animator.SetClipSet("card");
    AddMotions(animator);

    // The face, bottom to top: the zone's backdrop fills the card, the picture sits in its upper
    // window, the insert is the plate under the numbers, and the frame's rim closes it all in.
    Picture(card, "insertBackground", 0, 0, WIDTH - 16, HEIGHT - 16);
    Picture(card, "mainPicture", 0, -62, 318, 400);
    Picture(card, "insert", 0, INSERT_Y, 372, 118);
    Picture(card, "frame", 0, 0, WIDTH, HEIGHT);
    // The card's name on a dark band across the top of its picture window.
    Node& plate = Picture(card, "namePlate", 0, NAME_Y, 364, 50, UiKit::RECT);
    plate.GetImage()->tint = Color{0.06f, 0.05f, 0.07f, 0.78f};
    Node& nameText = Label(plate, "nameText", 0, 0, 352, TextAlign::Center, UiPalette::Parchment());
    nameText.GetText()->SetFontSize(NAME_FONT_SIZE);

    Node& enemy = Part(card, "enemyArea", 0, INSERT_Y, WIDTH, 110);
    IconNumber(enemy, "icon_damage", "damageIcon", "damageText", -1.0f);
    IconNumber(enemy, "icon_health", "healthIcon", "healthText", 1.0f);
    Picture(enemy, "attackStatusIcon", 0, 0, 64, 64);

    Node& chest = Part(card, "chestArea", 0, INSERT_Y, WIDTH, 110);
    IconNumber(chest, "icon_treasure", "gearIcon", "gearCountText", -1.0f);
    IconNumber(chest, "icon_coin", "coinIcon", "coinText", 1.0f);

    Node& rest = Part(card, "restArea", 0, INSERT_Y, WIDTH, 110);
    Picture(rest, "healIcon", -55, 0, 62, 62, "icon_health");
    Label(rest, "healText", 52, 0, 140, TextAlign::Left, UiPalette::Good());

    Picture(card, "healthStatusIcon", 150, -230, 72, 72);
    // The back covers the face until the card is turned (see AddMotions).
    Node& back = Picture(card, "cardBack", 0, 0, WIDTH, HEIGHT);
    Part(back, "cardBackAnimation", 0, 0, WIDTH, HEIGHT).SetActive(false);
    Part(card, "statusFlash", 0, 0, WIDTH, HEIGHT).AddAnimator();

    Node& flyoff = Part(card, "flyoff", 0, EncounterCardLayout::FLYOFF_Y, 300, 100);
    EncounterCardLayout::AddFlyOff(flyoff.AddAnimator(), EncounterCardLayout::FLYOFF_Y);
    EncounterCardLayout::AddFlyOffBacking(flyoff);
    Node& flyoffText = Label(flyoff, "flyoffText", 0, 0, 240, TextAlign::Center, RunColors::DAMAGE);
    flyoffText.GetText()->SetFontSize(FLYOFF_FONT_SIZE);
    Picture(flyoff, "flyoffStatusIcon", 130, 0, 64, 64);

    Picture(card, "missMark", 0, -60, 280, 280, "miss_mark").SetActive(false);
    Node& crit = Picture(card, "critMark", 0, -100, 260, 260, "crit_mark");
    EncounterCardLayout::AddCritBurst(crit.AddAnimator());
    crit.SetActive(false);
    Picture(card, "deathMark", 0, -60, 320, 320, "death_mark").SetActive(false);
    return card;
}

}  // namespace delvyn
