/*
 * Rebuilds a card's back from a catalogue record and forwards the card's show, hide and sorting
 * calls to the behaviour built for it. Setup clears the old back, puts the picture on the host,
 * creates a display node and picks a behaviour by the template's type, with an overlay or emitter
 * added where needed. The behaviour points at nodes it does not own, so teardown order matters.
 * Until Setup has run, the forwarding calls do nothing.
 */
#include "run/CardBackController.h"

#include <algorithm>

#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/ParticleEmitter.h"
#include "run/AnimatedCardBackController.h"
#include "run/CardBackSO.h"
#include "run/GenericCardBackController.h"
#include "run/ParticleCardBackController.h"

namespace delvyn {

namespace {

// One loop of an animated back's motion, by its look.
AnimationClip LoopFor(CardBackLook look) {
    // Every loop has to hide its own restart. Pulse and Sway end on the value they began with,
    // Spin ends on the same angle after a full turn, and Shine jumps from 260 back to -260 while
    // its opacity is 0. Keep this when changing keys, or the overlay will visibly jump once per
    // loop.
    switch (look) {
        case CardBackLook::Pulse: {
            AnimationClip clip(1.6f, true);
            clip.Track(TweenProperty::Scale, {{0.0f, Vec2{1.0f, 1.0f}},
                                              {0.8f, Vec2{1.06f, 1.06f}, Ease::InOutQuad},
                                              {1.6f, Vec2{1.0f, 1.0f}, Ease::InOutQuad}});
            clip.Track(TweenProperty::Opacity, {{0.0f, 0.15f}, {0.8f, 0.45f}, {1.6f, 0.15f}});
            return clip;
        }
        case CardBackLook::Sway: {
            AnimationClip clip(2.4f, true);
            clip.Track(TweenProperty::Rotation,
                       {{0.0f, -4.0f}, {1.2f, 4.0f, Ease::InOutQuad}, {2.4f, -4.0f, Ease::InOutQuad}});
            // The opacity never changes here, but the track is still needed: the overlay is built
            // at opacity 0 and would otherwise stay invisible while it sways. Spin has a flat
            // track for the same reason.
            clip.Track(TweenProperty::Opacity, {{0.0f, 0.35f}, {2.4f, 0.35f}});
            return clip;
        }
        case CardBackLook::Spin: {
            AnimationClip clip(4.0f, true);
            clip.Track(TweenProperty::Rotation, {{0.0f, 0.0f}, {4.0f, 360.0f}});
            clip.Track(TweenProperty::Opacity, {{0.0f, 0.4f}, {4.0f, 0.4f}});
            return clip;
        }
        case CardBackLook::Shine:
        default: {
            // A band of light crossing the back.
            AnimationClip clip(2.0f, true);
            // The crossing takes 1.2 seconds and the band then waits out of sight until 2.0, which
            // leaves a pause between gleams. It is brightest at 0.6 seconds, when the easing puts
            // it at the centre.
            clip.Track(TweenProperty::PositionX, {{0.0f, -260.0f}, {1.2f, 260.0f, Ease::InOutQuad}, {2.0f, 260.0f}});
            clip.Track(TweenProperty::Opacity, {{0.0f, 0.0f}, {0.6f, 0.55f}, {1.2f, 0.0f}, {2.0f, 0.0f}});
            return clip;
        }
    }
}

}  // namespace

CardBackController::CardBackController(Node& h, ParticleSystem* p) : host(h), particles(p) {}

CardBackController::~CardBackController() { ClearBacks(); }

void CardBackController::ClearBacks() {
    // The emitters and the behaviour refer to nodes under the display object, so both go before
    // that node is destroyed. The picture on the host is left as it is; the next Setup replaces
    // it.
    emitters.clear();
    display.reset();
    if (Node* old = object.Get()) old->Destroy();
    object.Reset();
    cardBackID = -1;
}

void CardBackController::Setup(const CardBackSO& cardBack) {
    // Clearing first means repeated calls never stack display nodes or emitters under the host.
    ClearBacks();
    cardBackID = cardBack.cardBackID;
    if (Image* picture = host.GetImage()) picture->sprite = cardBack.Picture();

    Node& node = host.AddChild("cardBackDisplay");
    node.SetSize(host.Size());
    object = node.Handle();
    switch (cardBack.cardBackTemplate.cardBackType) {
        case CardBackType::Animated: BuildAnimated(node, cardBack); break;
        case CardBackType::Particle: BuildParticles(node, cardBack); break;
        case CardBackType::Basic: display = std::make_unique<GenericCardBackController>(); break;
    }
    // The host is a sorting layer because the back's picture is drawn on it and not on the display
    // node.
    display->sortingLayers.push_back(&host);
    display->AttachTo(node);
}

void CardBackController::BuildAnimated(Node& node, const CardBackSO& cardBack) {
    auto animated = std::make_unique<AnimatedCardBackController>();
    Node& shine = node.AddChild("shine");
    const CardBackLook look = cardBack.cardBackTemplate.look;
    // A look of None gets the band too, matching LoopFor, whose default case is the Shine motion.
    const bool band = look == CardBackLook::Shine || look == CardBackLook::None;
    if (band) {
        shine.SetSize(90.0f, host.Size().y);
        shine.SetRotation(12.0f);
        shine.AddImage("").tint = Color{1.0f, 1.0f, 0.9f, 1.0f};
    } else if (look == CardBackLook::Spin) {
        // A smaller ghost of the picture turning over it, small enough to stay inside the frame.
        const float side = std::min(host.Size().x, host.Size().y) * 0.65f;
        // At 0.65 of the shorter side the square's diagonal is about 0.92 of that side, so no
        // corner leaves the frame at any angle. A host of 200 by 300 gives a 130 square with a
        // diagonal of about 184.
        shine.SetSize(side, side);
        shine.AddImage(cardBack.Picture());
    } else {
        shine.SetSize(host.Size());
        shine.AddImage(cardBack.Picture()).tint = Color{1.0f, 1.0f, 0.9f, 1.0f};
    }
    shine.SetOpacity(0.0f);
    Animator& animator = shine.AddAnimator();
    // A clip of no length that only holds opacity at 0, so going back to "idle" hides the overlay
    // wherever the loop had got to.
    AnimationClip rest(0.0f);
    rest.Track(TweenProperty::Opacity, {{0.0f, 0.0f}});
    animator.AddState("idle", rest);
    animator.AddState("on", LoopFor(cardBack.cardBackTemplate.look).AsFlourish());
    animator.AddTransition({"idle", "on", "", false, {{"on", AnimatorCondition::Test::IsTrue}}});
    animator.AddTransition({"on", "idle", "", false, {{"on", AnimatorCondition::Test::IsFalse}}});
    animator.Play("idle");
    // The animator belongs to the shine node; the behaviour only borrows the pointer.
    animated->animators.push_back(&animator);
    display = std::move(animated);
}

void CardBackController::BuildParticles(Node& node, const CardBackSO& cardBack) {
    auto withParticles = std::make_unique<ParticleCardBackController>();
    Node& holder = node.AddChild("particles");
    // The holder starts inactive and the emitter plays on show, so activating the holder is what
    // starts the particles. Without a particle system the holder stays empty but is still
    // registered below, so the behaviour works the same way.
    holder.SetActive(false);
    if (particles) {
        auto emitter = std::make_unique<ParticleEmitter>(*particles, cardBack.cardBackTemplate.particles);
        emitter->SetPlayOnShow(true);
        emitter->AttachTo(holder);
        emitters.push_back(std::move(emitter));
    }
    withParticles->particleObjects.push_back(&holder);
    display = std::move(withParticles);
}

void CardBackController::CardShowing() {
    if (display) display->OnCardShow();
}

void CardBackController::CardHide() {
    if (display) display->OnCardHide();
}

void CardBackController::TurnOnSorting() {
    if (display) display->TurnOnSorting();
}

void CardBackController::TurnOffSorting() {
    if (display) display->TurnOffSorting();
}

// Basic is also the answer when there is no display, so it does not prove that a back was set up;
// CardBackID, which is -1 then, does.
CardBackType CardBackController::GetCardBackType() const { return display ? display->cardBackType : CardBackType::Basic; }

}  // namespace delvyn
