/*
 * Shows one card whose face is updated by its animation, not by the call that asks for it. Deal
 * and Change store the wanted face as pending and fire a trigger; half-way through the clip the
 * animator raises an event, and ShowFace copies pending to shown, updates the nodes and may play
 * the sound.
 */
#include "town/PortalCardController.h"

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "town/TownHooks.h"

namespace delvyn {

PortalCardController::PortalCardController(Node& parent, const std::string& name, const std::string& sprite,
                                           bool withSound, SoundCues& cues)
    : sounds(cues), playsSound(withSound) {
    node = &parent.AddChild(name);
    node->SetSize(WIDTH, HEIGHT);
    node->AddImage(sprite);
    node->SetOpacity(0.0f);  // face down and away until dealt
    countText = &node->AddChild("countText");
    countText->SetPosition(0, HEIGHT * 0.5f + 34.0f);
    countText->SetSize(WIDTH, 60);
    countText->AddText().SetFontSize(48);
    endlessSymbol = &node->AddChild("endlessSymbol");
    endlessSymbol->SetPosition(0, HEIGHT * 0.5f + 34.0f);
    endlessSymbol->SetSize(WIDTH, 60);
    endlessSymbol->AddText("\u221E").SetFontSize(60);
    endlessSymbol->SetActive(false);

    if (Scene* scene = parent.GetScene()) RegisterClips(scene->Clips());
    Animator& animator = node->AddAnimator();
    animator.SetClipSet("portalCard");
    for (const char* state : {"start", "change"}) animator.AddEvent(state, 0.5f, SHOW_FACE_EVENT);
    // The handler captures this, so the card must keep its address and live as long as its
    // animator can raise events.
    animator.OnEvent(SHOW_FACE_EVENT, [this] { ShowFace(); });
}

// Dealt: the card grows in and turns face up half-way; changed: it turns over; ended: it fades out.
void PortalCardController::RegisterClips(ClipLibrary& clips) {
    // The cards of a scene share these clips, and the three are registered together, so finding
    // the first is enough.
    if (clips.Has("portalCard/start")) return;
    AnimationClip start(DEAL_SECONDS);
    start.Track(TweenProperty::Opacity, {{0.0f, 0.0f}, {DEAL_SECONDS * 0.5f, 1.0f}});
    start.Track(TweenProperty::Scale, {{0.0f, Vec2{0.2f, 0.2f}}, {DEAL_SECONDS, Vec2{1.0f, 1.0f}, Ease::OutBack}});
    clips.Register("portalCard/start", start);
    AnimationClip change(DEAL_SECONDS);
    // The width reaches zero 0.2 s into the 0.4 s clip, just when SHOW_FACE_EVENT fires, so the
    // new face is swapped in while the card is edge-on.
    change.Track(TweenProperty::ScaleX,
                 {{0.0f, 1.0f}, {DEAL_SECONDS * 0.5f, 0.0f, Ease::InQuad}, {DEAL_SECONDS, 1.0f, Ease::OutQuad}});
    change.Track(TweenProperty::Opacity, {{0.0f, 1.0f}});
    clips.Register("portalCard/change", change);
    AnimationClip end(DEAL_SECONDS);
    end.Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {DEAL_SECONDS, 0.0f}});
    end.Track(TweenProperty::Scale, {{0.0f, Vec2{1.0f, 1.0f}}, {DEAL_SECONDS, Vec2{0.2f, 0.2f}, Ease::InQuad}});
    clips.Register("portalCard/end", end);
}

void PortalCardController::Deal(int count, bool endless) {
    Prepare(count, endless);
    node->GetAnimator()->SetTrigger("start");
}

void PortalCardController::Change(int count, bool endless) {
    Prepare(count, endless);
    node->GetAnimator()->SetTrigger("change");
}

// No face event is attached to this state, so ShownCount and ShowsEndless keep their last values
// after the card has faded.
void PortalCardController::End() { node->GetAnimator()->SetTrigger("end"); }

void PortalCardController::Prepare(int count, bool endless) {
    // A second call before the event overwrites these, so the face goes straight to the latest
    // request.
    pendingCount = count;
    pendingEndless = endless;
}

void PortalCardController::ShowFace() {
    shownCount = pendingCount;
    shownEndless = pendingEndless;
    endlessSymbol->SetActive(shownEndless);
    countText->SetActive(!shownEndless);
    countText->GetText()->SetText(shownEndless ? std::string() : WithThousands(shownCount));
    if (playsSound) sounds.Play("Portal_Cards", 3);
}

}  // namespace delvyn
