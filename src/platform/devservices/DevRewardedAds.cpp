/*
 * Plays a pretend rewarded ad as a chain of coroutine sequences over one page that is built once
 * and then shown or hidden. Load moves a unit from loading to loaded after a delay; Show takes it
 * out of loaded, puts the page up and starts Countdown; Close takes the page down. Events leave
 * through Deliver, which waits a frame before calling the handler. Show and Close both raise
 * showCount, which is how a sleeping Countdown learns that its page has gone.
 */
#include "platform/devservices/DevRewardedAds.h"

#include <cmath>
#include <utility>

namespace delvyn {

namespace {
constexpr Color BACKDROP{0.05f, 0.04f, 0.08f, 1.0f};
constexpr Color PANEL{0.20f, 0.16f, 0.23f, 1.0f};
constexpr Color GOLD{1.0f, 0.80f, 0.33f, 1.0f};
constexpr Color TEXT{0.96f, 0.93f, 0.86f, 1.0f};
constexpr Color BUTTON{0.55f, 0.34f, 0.18f, 1.0f};
constexpr Color MUTED{0.32f, 0.29f, 0.35f, 1.0f};
// The renderer's built-in shapes, as the game's own screens use them.
constexpr const char* PANEL_SHAPE = "ui/panel";
constexpr const char* BUTTON_SHAPE = "ui/button";
constexpr const char* ARTWORK = "portal_enemy";
constexpr const char* SKIP = "SKIP";
constexpr const char* CLOSE = "CLOSE";
constexpr const char* REWARD_EARNED = "REWARD EARNED";

Node& AddLabel(Node& parent, const std::string& name, const std::string& text, Vec2 size, float fontSize, Color color) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    RichText& rich = node.AddText(text);
    rich.SetFontSize(fontSize);
    rich.SetColor(color);
    rich.SetAlign(TextAlign::Center);
    rich.SetWrapWidth(size.x);
    return node;
}

Node& AddButton(Node& parent, const std::string& name, const std::string& text, Vec2 size, Color tint,
                std::function<void()> onTap) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    node.AddImage(BUTTON_SHAPE).tint = tint;
    node.AddButton(std::move(onTap));
    // Build looks this child up by the name "label" to change the close button's text, so the two
    // names must match. The text scales with the button: a height of 110 gives a font size of
    // 46.2.
    AddLabel(node, "label", text, {size.x - 24.0f, size.y - 16.0f}, size.y * 0.42f, TEXT);
    return node;
}
}  // namespace

DevRewardedAds::DevRewardedAds(Scene& scene, const KeyValueStore& store) : settings(store) { Build(scene.Root()); }

void DevRewardedAds::Build(Node& parent) {
    root = &parent.AddChild("rewardedAd");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    root->SetSorting(AD_LAYER, 0);
    // This active flag is also the state IsShowing reports, so the page has to start hidden.
    root->SetActive(false);
    Node& backdrop = root->AddChild("backdrop");
    backdrop.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    backdrop.AddImage().tint = BACKDROP;
    backdrop.SetBlocksTaps(true);

    countdownText = &AddLabel(*root, "countdownText", "", {560.0f, 90.0f}, 48.0f, TEXT);
    countdownText->SetPosition(-200.0f, -850.0f);
    Node& close = AddButton(*root, "closeButton", SKIP, {240.0f, 110.0f}, MUTED, [this] { Close(); });
    close.SetPosition(380.0f, -850.0f);
    closeLabel = close.FindChild("label");

    Node& panel = root->AddChild("panel");
    panel.SetSize(920.0f, 1320.0f);
    panel.SetPosition(0.0f, 60.0f);
    panel.AddImage(PANEL_SHAPE).tint = PANEL;
    Node& artwork = panel.AddChild("artwork");
    artwork.SetSize(420.0f, 420.0f);
    artwork.SetPosition(0.0f, -330.0f);
    artwork.AddImage(ARTWORK);
    AddLabel(panel, "titleText", GAME_NAME, {860.0f, 160.0f}, 140.0f, GOLD).SetPosition(0.0f, 30.0f);
    AddLabel(panel, "copyText", COPY_TEXT, {800.0f, 200.0f}, 46.0f, TEXT).SetPosition(0.0f, 230.0f);
    AddButton(panel, "playButton", "PLAY FREE", {560.0f, 150.0f}, BUTTON, [this] {
        if (!onScreen.empty()) Deliver(RewardedAdEvent::Clicked, onScreen);
    }).SetPosition(0.0f, 480.0f);
}

// Nothing needs starting, so the callback runs before this call returns, unlike the ad events,
// which wait a frame.
void DevRewardedAds::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) onInitialized();
}

void DevRewardedAds::Load(const std::string& adUnitId) {
    // A repeated request while the unit is loading or loaded starts nothing and fires no event.
    // Show removes the unit from loaded, so the next ad can be loaded while this one is still on
    // screen.
    if (loaded.count(adUnitId) || loading.count(adUnitId)) return;
    loading.insert(adUnitId);
    StartSequence(LoadAfterDelay(adUnitId));
}

void DevRewardedAds::Show(const std::string& adUnitId) {
    // Refusing here, before anything is changed, leaves the running ad alone and keeps a loaded
    // unit loaded for a later try.
    if (!loaded.count(adUnitId) || IsShowing()) {
        Deliver(RewardedAdEvent::DisplayFailed, adUnitId);
        return;
    }
    loaded.erase(adUnitId);  // an ad is watched once
    onScreen = adUnitId;
    rewarded = false;
    // The previous showing may have left the label at CLOSE.
    closeLabel->GetText()->SetText(SKIP);
    root->SetActive(true);
    Deliver(RewardedAdEvent::Displayed, adUnitId);
    StartSequence(Countdown(++showCount, ShowSeconds()));
}

void DevRewardedAds::Close() {
    if (onScreen.empty()) return;
    // Emptying onScreen first makes a second Close do nothing, so Hidden is sent once per showing;
    // the saved name is still needed for that event.
    const std::string unit = std::exchange(onScreen, {});
    // Ends a countdown that is still waiting. The rewarded flag is left as it is, so RewardEarned
    // tells how the last ad ended until the next Show.
    ++showCount;
    root->SetActive(false);
    Deliver(RewardedAdEvent::Hidden, unit);
}

void DevRewardedAds::Deliver(RewardedAdEvent event, const std::string& adUnitId) {
    StartSequence(DeliverNextFrame(event, adUnitId));
}

void DevRewardedAds::SetCountdown(int seconds) {
    secondsLeft = seconds;
    countdownText->GetText()->SetText("REWARD IN " + std::to_string(seconds));
}

// A stored integer 3 fails the float read, gives -1, and is then read as 3. Zero, negative or
// absent settings end up at the default of 5 seconds.
float DevRewardedAds::ShowSeconds() const {
    // Written as a whole number (the console's "value": 3) or as a fraction; the store is typed.
    float seconds = settings.GetFloat(SHOW_SECONDS_SETTING, -1.0f);
    if (seconds < 0.0f) seconds = static_cast<float>(settings.GetInt(SHOW_SECONDS_SETTING, -1));
    return seconds > 0.0f ? seconds : DEFAULT_SHOW_SECONDS;
}

// The unit name is taken by value because the coroutine outlives the caller's string: onScreen,
// for one, may be cleared before the next frame.
Sequence DevRewardedAds::DeliverNextFrame(RewardedAdEvent event, std::string adUnitId) {
    co_await NextFrame();
    // The handler is looked up at delivery, so one set during the wait gets the event, and with
    // none set the event is dropped.
    if (handler) handler(event, adUnitId);
}

Sequence DevRewardedAds::LoadAfterDelay(std::string adUnitId) {
    co_await WaitRealtime(LOAD_SECONDS);
    // Cleared before the outcome is decided, so that a unit that failed can be requested again.
    loading.erase(adUnitId);
    if (settings.GetInt(FAILS_TO_LOAD_SETTING) == 1) {
        Deliver(RewardedAdEvent::LoadFailed, adUnitId);
        co_return;
    }
    loaded.insert(adUnitId);
    Deliver(RewardedAdEvent::Loaded, adUnitId);
}

// Sleeps from one whole second to the next so that the text changes on time. Starting at 2.5 it
// shows 3 for 0.5 seconds, then 2 and 1 for a second each. DONE stops a tiny rounding remainder
// from showing one more second.
Sequence DevRewardedAds::Countdown(int showing, float seconds) {
    constexpr float DONE = 0.001f;
    float left = seconds;
    while (left > DONE) {
        SetCountdown(static_cast<int>(std::ceil(left)));
        const float step = left - (std::ceil(left) - 1.0f);  // to the next whole second
        co_await WaitRealtime(step);
        // Checked after each wait, before any state is touched: otherwise an old countdown could
        // grant the reward to a newer ad.
        if (showing != showCount) co_return;  // skipped
        left -= step;
    }
    rewarded = true;
    secondsLeft = 0;
    countdownText->GetText()->SetText(REWARD_EARNED);
    closeLabel->GetText()->SetText(CLOSE);
    Deliver(RewardedAdEvent::RewardReceived, onScreen);
}

}  // namespace delvyn
