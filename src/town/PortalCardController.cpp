#include "town/PortalCardController.h"

#include "common/TextFormat.h"
#include "town/TownHooks.h"

namespace delvyn {

PortalCardController::PortalCardController(Node& parent, const std::string& name, const std::string& sprite,
                                           bool sounds)
    : playsSound(sounds) {
    node = &parent.AddChild(name);
    node->SetSize(200, 280);
    node->AddImage(sprite);
    countText = &node->AddChild("countText");
    countText->SetPosition(0, 90);
    countText->SetSize(180, 70);
    countText->AddText();
    endlessSymbol = &node->AddChild("endlessSymbol");
    endlessSymbol->SetPosition(0, 90);
    endlessSymbol->SetSize(120, 70);
    endlessSymbol->AddText("\u221E").SetFontSize(64);
    endlessSymbol->SetActive(false);

    Animator& animator = node->AddAnimator();
    animator.SetClipSet("portalCard");
    for (const char* state : {"start", "change"}) animator.AddEvent(state, 0.5f, SHOW_FACE_EVENT);
    animator.OnEvent(SHOW_FACE_EVENT, [this] { ShowFace(); });
}

void PortalCardController::Deal(int count, bool endless) {
    Prepare(count, endless);
    node->GetAnimator()->SetTrigger("start");
}

void PortalCardController::Change(int count, bool endless) {
    Prepare(count, endless);
    node->GetAnimator()->SetTrigger("change");
}

void PortalCardController::End() { node->GetAnimator()->SetTrigger("end"); }

void PortalCardController::Prepare(int count, bool endless) {
    pendingCount = count;
    pendingEndless = endless;
}

void PortalCardController::ShowFace() {
    shownCount = pendingCount;
    shownEndless = pendingEndless;
    endlessSymbol->SetActive(shownEndless);
    countText->SetActive(!shownEndless);
    countText->GetText()->SetText(shownEndless ? std::string() : WithThousands(shownCount));
    if (playsSound) {
        if (TownHooks* hooks = TownHooks::Find()) hooks->Sfx("Portal_Cards", 3);
    }
}

}  // namespace delvyn
