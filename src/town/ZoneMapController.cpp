/*
 * Lays out a dungeon's zones as a winding path of buttons on a picture that grows taller when
 * there are many zones, and shows, masks and resets that map. Construction builds the frame first,
 * because the trails and buttons are added to its background, and leaves the node hidden. Setup
 * then fills the buttons from the player's progress, and SlideDown reveals the map and lifts its
 * mask. The endless map goes through the same frame and calls but holds a single button and no
 * zone IDs.
 */
#include "town/ZoneMapController.h"
#include "audio/SoundCues.h"
#include "town/DungeonZoneSelectController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "profile/PlayerController.h"
#include "town/PortalController.h"
#include "town/TownHooks.h"

namespace delvyn {

namespace {
// Kept between the top and bottom of the picture and the centres of the last and first buttons.
constexpr float BUTTON_MARGIN = 110.0f;
constexpr float MIN_BUTTON_SPACING = 80.0f;
constexpr float PATH_SWING = 300.0f;

ZoneButtonController::Kind KindOf(size_t index, const Zone& zone) {
    // Position wins over type: a boss zone in first place is still drawn as the start.
    if (index == 0) return ZoneButtonController::Kind::Start;
    return zone.ZoneType == ZoneType::Boss ? ZoneButtonController::Kind::Boss : ZoneButtonController::Kind::Normal;
}
}  // namespace

ZoneMapController::ZoneMapController(Node& parent, const Dungeon& dungeon, PortalController& portalController)
    : dungeonID(dungeon.DungeonID), portal(portalController) {
    node = &parent.AddChild(NodeName(dungeonID));
    const size_t count = dungeon.Zones.size();
    const float spacingNeeded = count > 1 ? static_cast<float>(count - 1) * MIN_BUTTON_SPACING : 0.0f;
    // With 8 zones, 7 * 80 + 220 = 780 fits the frame, so the picture stays at 840. With 12 zones,
    // 11 * 80 + 220 = 1100 makes it taller than the frame.
    const float pictureHeight = std::max(FRAME_HEIGHT, spacingNeeded + 2.0f * BUTTON_MARGIN);
    BuildFrame(pictureHeight);
    // The trails go in before the buttons because later siblings are drawn over earlier ones.
    for (size_t i = 1; i < count; ++i) {
        AddTrail(ButtonPosition(i - 1, count, pictureHeight), ButtonPosition(i, count, pictureHeight), i);
    }
    for (size_t i = 0; i < count; ++i) {
        const Zone& zone = dungeon.Zones[i];
        auto button = std::make_unique<ZoneButtonController>(*background, zone.ZoneID, static_cast<int>(i + 1),
                                                             KindOf(i, zone));
        button->SetPosition(ButtonPosition(i, count, pictureHeight));
        // Both lists grow together, so index i means the same zone in each. Setup and
        // ButtonForZone depend on that.
        zoneIDs.push_back(zone.ZoneID);
        buttons.push_back(std::move(button));
    }
}

ZoneMapController::ZoneMapController(Node& parent, PortalController& portalController)
    : dungeonID(ENDLESS_DUNGEON_ID), portal(portalController) {
    node = &parent.AddChild(NodeName(dungeonID));
    BuildFrame(FRAME_HEIGHT);
    buttons.push_back(std::make_unique<ZoneButtonController>(*background, 0, 1, ZoneButtonController::Kind::Endless));
}

ZoneMapController::~ZoneMapController() = default;

std::string ZoneMapController::NodeName(int id) {
    return id == ENDLESS_DUNGEON_ID ? std::string("zoneMapEndless") : "zoneMap" + std::to_string(id);
}

void ZoneMapController::BuildFrame(float pictureHeight) {
    node->SetSize(FRAME_WIDTH, FRAME_HEIGHT);
    // The clip is shared through the scene, so the first map built registers it and later ones
    // find it there. Its vertical track names the frame, so the mask does not move with the
    // picture.
    if (Scene* scene = node->GetScene(); scene && !scene->Clips().Has("zoneMap/slide_in")) {
        AnimationClip slideIn(SLIDE_IN_SECONDS);
        slideIn.Track(TweenProperty::Opacity, {{0.0f, 0.0f}, {SLIDE_IN_SECONDS, 1.0f}});
        slideIn.Track(TweenProperty::PositionY, {{0.0f, -60.0f}, {SLIDE_IN_SECONDS, 0.0f, Ease::OutQuad}}, "frame");
        scene->Clips().Register("zoneMap/slide_in", slideIn);
    }
    node->AddAnimator().SetClipSet("zoneMap");
    Node& frame = node->AddChild("frame");
    frame.SetSize(FRAME_WIDTH, FRAME_HEIGHT);
    background = &frame.AddChild("background");
    background->SetSize(FRAME_WIDTH, pictureHeight);
    background->AddImage(UiKit::PANEL).tint = UiPalette::PanelDark();
    mover = std::make_unique<MoveMapBackground>(*background, frame);
    // Added after the frame, so that it covers the picture and takes the taps meant for the
    // buttons while it is active.
    mask = &node->AddChild("mask");
    mask->SetSize(FRAME_WIDTH, FRAME_HEIGHT);
    mask->AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.7f};
    mask->SetBlocksTaps(true);
    node->SetActive(false);
}

// Footsteps from one zone to the next, laid under the buttons, with a gap where each button sits.
void ZoneMapController::AddTrail(Vec2 from, Vec2 to, size_t index) {
    const Vec2 delta{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Two points less than 34 apart give zero steps; the loop is then skipped and its division by
    // steps is not reached.
    const int steps = static_cast<int>(length / TRAIL_STEP);
    for (int s = 1; s < steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        const float along = t * length;
        // Distances run from the button centres. A length of 340 gives ten steps of 34: dots 1 and
        // 9 are dropped at 34 from an end, and dots 2 to 8 stay.
        if (along < TRAIL_CLEARANCE || length - along < TRAIL_CLEARANCE) continue;
        Node& dot = background->AddChild("trail" + std::to_string(index) + "_" + std::to_string(s));
        dot.SetPosition(std::round(from.x + delta.x * t), std::round(from.y + delta.y * t));
        dot.SetSize(TRAIL_DOT, TRAIL_DOT);
        dot.AddImage(UiKit::CIRCLE).tint = Color{0.86f, 0.78f, 0.62f, 0.55f};
    }
}

// The path climbs from the start at the bottom to the last zone at the top, swinging left and right.
Vec2 ZoneMapController::ButtonPosition(size_t index, size_t count, float pictureHeight) {
    // Y grows downwards and 0 is the middle of the picture. For three zones at height 840 the
    // bottom is 310 and the step 310, which puts the buttons at 310, 0 and -310. A lone zone gets
    // a step of 0 and stays at the bottom.
    const float bottom = pictureHeight * 0.5f - BUTTON_MARGIN;
    const float span = pictureHeight - 2.0f * BUTTON_MARGIN;
    const float step = count > 1 ? span / static_cast<float>(count - 1) : 0.0f;
    // Quarter turns make x cycle through 0, 300, 0 and -300; the rounding below removes the tiny
    // remainder that the sine leaves at half turns.
    const float x = PATH_SWING * std::sin(static_cast<float>(index) * std::numbers::pi_v<float> * 0.5f);
    return {std::round(x), bottom - step * static_cast<float>(index)};
}

void ZoneMapController::Setup() {
    if (dungeonID == ENDLESS_DUNGEON_ID) {
        buttons.front()->SetupEndless(*this, portal);
        return;
    }
    PlayerController& players = PlayerController::Instance();
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Setup(players.GetPlayerZoneByZoneID(zoneIDs[i]), *this, portal);
    }
}

void ZoneMapController::SlideDown() {
    node->SetActive(true);
    // Brings this map in front of the others under the same parent.
    node->SetAsLastSibling();
    HideMask();
    portal.Panel().Sounds().Play("Paper_Slide_Down_Fast", 4);
    // ResetMap may have left this trigger set when it hid the node, and it must not compete with
    // the slide.
    node->GetAnimator()->ResetTrigger("reset");
    node->GetAnimator()->SetTrigger("slide_in");
}

void ZoneMapController::SlideUp() {
    // The mask goes up first so that no zone can be picked on the way out. This call does not
    // deactivate the node itself; ResetMap does.
    ShowMask();
    node->GetAnimator()->SetTrigger("slide_out");
}

void ZoneMapController::ResetMap() {
    ShowMask();
    node->GetAnimator()->ResetTrigger("slide_in");
    node->GetAnimator()->SetTrigger("reset");
    node->SetActive(false);
}

void ZoneMapController::ResetSelected(const ZoneButtonController* selectedButton) {
    for (const auto& button : buttons) {
        // Compared by address, so passing null puts out all the glows.
        if (button.get() != selectedButton) button->ResetGlow();
    }
}

void ZoneMapController::ShowMask() { mask->SetActive(true); }

void ZoneMapController::HideMask() { mask->SetActive(false); }

ZoneButtonController* ZoneMapController::ButtonForZone(int zoneID) const {
    for (size_t i = 0; i < zoneIDs.size(); ++i) {
        if (zoneIDs[i] == zoneID) return buttons[i].get();
    }
    // Reached for a zone of another dungeon, and for any ID on the endless map, whose zoneIDs is
    // empty.
    return nullptr;
}

}  // namespace delvyn
