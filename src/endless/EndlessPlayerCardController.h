#pragma once
// The player's card on the endless table: damage and health in white, the flying numbers over the
// portrait ("-n" in red, "MISS", "+n" in green), the miss mark, the damage and health status icons,
// and the dare, flee and runebook buttons, which take a tap only while the attempt waits for the
// player's choice. Built over the "playerCard" and "choiceButtons" nodes of EndlessScreenLayout;
// owned by the endless services, driven by the endless player and the attempt.
#include <optional>
#include <string>

#include "content/StatusSpriteController.h"
#include "content/StatusType.h"
#include "platform/Scene.h"
#include "platform/scene/Color.h"

namespace delvyn {

class EndlessPlayerCardController : public SequenceOwner {
public:
    static constexpr float MISS_SECONDS = 0.6f;

    // `screen` is the endless screen's root.
    explicit EndlessPlayerCardController(Node& screen);
    ~EndlessPlayerCardController() override;

    void ShowDamage(int damage);
    // Health below 0 shows as 0.
    void ShowHealth(int health);
    // The number rises over the portrait; the small icon shows the status that changed it.
    void FlyOff(const std::string& text, Color color, std::optional<StatusType> status = std::nullopt);
    void ShowMissMark();
    void ShowDamageStatus(std::optional<StatusType> type);
    void ShowHealthStatus(std::optional<StatusType> type);

    void SetButtonsInteractable(bool interactable);
    bool ButtonsInteractable() const;

    Node& DareButton() const { return *dare; }
    Node& FleeButton() const { return *flee; }
    // The runebook's pages connect their opening to this button.
    Node& RunebookButton() const { return *runebook; }
    Node& Card() const { return *card; }

    const std::string& DamageText() const;
    const std::string& HealthText() const;
    const std::string& FlyOffText() const;
    bool MissShown() const;

private:
    Sequence HideMissAfter(float seconds);

    Node* card;
    Node* dare;
    Node* flee;
    Node* runebook;
    Node* missMark;
    Node* flyoff;
    StatusSpriteController damageStatus;
    StatusSpriteController healthStatus;
    StatusSpriteController flyoffStatus;
};

}  // namespace delvyn
