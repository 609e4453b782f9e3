/*
 * Covers the screen, lets a caller swap what lies beneath, then uncovers it. ZoomIn and ZoomOut
 * both go through Start, which stores two callbacks, blocks taps and triggers a clip; the clip's
 * events lead to OnFaded at black and OnFinished at the end. One pair of callbacks is stored at a
 * time, so starting during a running transition drops those not yet called.
 */
#include "town/PortalTransitionController.h"
#include "audio/SoundCues.h"
#include "ui/UiKit.h"

#include "platform/World.h"
#include "town/TownHooks.h"

namespace delvyn {

namespace {
constexpr const char* CLIP_SET = "portalTransition";
constexpr const char* IDLE = "idle";

// The portal's rings, outside to inside, drawn as tinted circles.
struct PortalPictures {
    Color outside;
    Color inside;
    Color insideSecond;
};
constexpr PortalPictures NORMAL_PICTURES{{0.45f, 0.28f, 0.75f, 1.0f},
                                         {0.70f, 0.50f, 0.95f, 1.0f},
                                         {0.95f, 0.85f, 1.0f, 1.0f}};
constexpr PortalPictures ENDLESS_PICTURES{{0.15f, 0.35f, 0.80f, 1.0f},
                                          {0.35f, 0.65f, 1.0f, 1.0f},
                                          {0.80f, 0.95f, 1.0f, 1.0f}};

Node& AddLayer(Node& parent, const char* name, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    node.AddImage(UiKit::CIRCLE);
    node.SetOpacity(0.0f);
    return node;
}

// The portal opens over the screen until the cover is black, then the cover lifts off what lies
// beneath. Zooming out plays the same cover with the portal closing instead of opening.
AnimationClip ZoomClip(float portalFrom, float portalTo) {
    const float half = PortalTransitionController::ZOOM_SECONDS * PortalTransitionController::FADED_POINT;
    const float end = PortalTransitionController::ZOOM_SECONDS;
    AnimationClip clip(end);
    // With 1.5 s and a faded point of 0.5, the cover stays clear until 0.3 s, is black at 0.75 s
    // and clear again at 1.5 s.
    clip.Track(TweenProperty::Opacity, {{0.0f, 0.0f}, {half * 0.4f, 0.0f}, {half, 1.0f}, {end, 0.0f, Ease::InQuad}},
               "fade");
    for (const char* layer : {"outside", "inside", "insideSecond"}) {
        // The rings share one scale and so keep their proportions: zooming in, the 600-wide outer
        // ring grows from 180 to 3600.
        clip.Track(TweenProperty::Scale,
                   {{0.0f, Vec2{portalFrom, portalFrom}}, {end, Vec2{portalTo, portalTo}, Ease::InQuad}}, layer);
        clip.Track(TweenProperty::Opacity, {{0.0f, 1.0f}, {half, 1.0f}, {end, 0.0f}}, layer);
    }
    clip.Track(TweenProperty::Rotation, {{0.0f, 0.0f}, {end, 90.0f}}, "insideSecond");
    // Events take a fraction of the clip, not seconds. The black key is derived from the same
    // constant, so changing FADED_POINT moves both and the swap stays hidden.
    clip.Event(PortalTransitionController::FADED_POINT, PortalTransitionController::FADED_EVENT);
    clip.Event(1.0f, PortalTransitionController::FINISHED_EVENT);
    return clip;
}
}  // namespace

PortalTransitionController::PortalTransitionController(Node& parent, SoundCues& cues) : sounds(cues) {
    root = &parent.AddChild("portalTransition");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    root->SetSorting(DRAW_LAYER, 0);
    Node& fade = AddLayer(*root, "fade", {Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT});
    // AddLayer gives each layer a circle, which would leave the corners of the screen uncovered.
    fade.GetImage()->sprite = UiKit::RECT;
    fade.GetImage()->tint = Color::Black();
    outside = &AddLayer(*root, "outside", {600, 600});
    inside = &AddLayer(*root, "inside", {480, 480});
    insideSecond = &AddLayer(*root, "insideSecond", {400, 400});
    SetPictures(false);

    if (Scene* scene = parent.GetScene()) RegisterClips(scene->Clips());
    Animator& animator = root->AddAnimator();
    animator.SetClipSet(CLIP_SET);
    animator.Play(IDLE);
    animator.OnEvent(FADED_EVENT, [this] { OnFaded(); });
    animator.OnEvent(FINISHED_EVENT, [this] { OnFinished(); });
    AttachTo(*root);
}

PortalTransitionController::~PortalTransitionController() = default;

PortalTransitionController& PortalTransitionController::Instance() {
    // The namespace qualifier is needed because the plain name would find this member function,
    // not the template.
    return delvyn::Instance<PortalTransitionController>();
}

void PortalTransitionController::RegisterClips(ClipLibrary& clips) {
    // Each clip is registered under the set name plus its trigger, such as
    // portalTransition/zoom_in_force.
    const std::string prefix = std::string(CLIP_SET) + "/";
    if (!clips.Has(prefix + ZOOM_IN)) clips.Register(prefix + ZOOM_IN, ZoomClip(0.3f, 6.0f));
    if (!clips.Has(prefix + ZOOM_OUT)) clips.Register(prefix + ZOOM_OUT, ZoomClip(6.0f, 0.3f));
}

void PortalTransitionController::ZoomIn(bool isEndless, std::function<void()> fadeInAction,
                                        std::function<void()> zoomInAction) {
    Start(isEndless, ZOOM_IN, std::move(fadeInAction), std::move(zoomInAction));
}

void PortalTransitionController::ZoomOut(bool isEndless, std::function<void()> fadeOutAction,
                                         std::function<void()> zoomOutAction) {
    Start(isEndless, ZOOM_OUT, std::move(fadeOutAction), std::move(zoomOutAction));
}

void PortalTransitionController::Start(bool isEndless, const char* trigger, std::function<void()> onFaded,
                                       std::function<void()> onFinished) {
    SetPictures(isEndless);
    // Both callbacks are stored before the trigger fires, so the new clip's events find them in
    // place.
    fadedAction = std::move(onFaded);
    finishedAction = std::move(onFinished);
    running = true;
    root->SetBlocksTaps(true);
    root->SetAsLastSibling();
    root->GetAnimator()->SetTrigger(trigger);
    sounds.Play("Portal_Transition", 2);
}

void PortalTransitionController::SetPictures(bool isEndless) {
    endlessLook = isEndless;
    const PortalPictures& pictures = isEndless ? ENDLESS_PICTURES : NORMAL_PICTURES;
    outside->GetImage()->tint = pictures.outside;
    inside->GetImage()->tint = pictures.inside;
    insideSecond->GetImage()->tint = pictures.insideSecond;
}

void PortalTransitionController::OnFaded() {
    // Taken out first: the action may start the next transition.
    std::function<void()> action = std::move(fadedAction);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly, and before
    // the call, so that a callback stored by a nested Start survives.
    fadedAction = {};
    if (action) action();
}

void PortalTransitionController::OnFinished() {
    // Released before the action runs: if the action starts another transition, Start sets both
    // again, and clearing them afterwards would leave that one running with taps let through.
    running = false;
    root->SetBlocksTaps(false);
    std::function<void()> action = std::move(finishedAction);
    finishedAction = {};
    if (action) action();
}

}  // namespace delvyn
