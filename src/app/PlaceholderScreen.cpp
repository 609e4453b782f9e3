#include "app/PlaceholderScreen.h"

namespace delvyn {

namespace {
Node& AddButton(Node& parent, const std::string& name, const std::string& label, std::function<void()> onTap) {
    Node& button = parent.AddChild(name);
    button.SetSize(600, 160);
    button.AddImage("button_plate");
    button.AddButton(std::move(onTap));
    Node& text = button.AddChild("label");
    text.SetSize(560, 120);
    text.AddText(label);
    return button;
}
}  // namespace

PlaceholderScreen::PlaceholderScreen(Scene& scene) {
    Node& root = scene.Root();
    Node& screen = root.AddChild("placeholder");
    screen.SetSize(1080, 1920);
    AttachTo(screen);

    landing = &screen.AddChild("landing");
    landing->SetSize(1080, 1920);
    Node& title = landing->AddChild("title");
    title.SetPosition(0, -500);
    title.SetSize(1000, 200);
    title.AddText("<color=#FFE400>DELVYN</color>");
    statusText = &landing->AddChild("statusText");
    statusText->SetPosition(0, 300);
    statusText->SetSize(1000, 100);
    statusText->AddText("Tap to begin");
    Node& start = AddButton(*landing, "startButton", "Start", [this] { StartSequence(ShowTown()); });
    start.SetPosition(0, 500);

    town = &screen.AddChild("town");
    town->SetSize(1080, 1920);
    town->SetActive(false);
    Node& welcome = town->AddChild("welcomeText");
    welcome.SetSize(1000, 200);
    welcome.AddText("Welcome to town, DELVYN.");
    Node& back = AddButton(*town, "backButton", "Back", [this] { StartSequence(ShowLanding()); });
    back.SetPosition(0, 600);
}

Sequence PlaceholderScreen::ShowTown() {
    statusText->GetText()->SetText("Logging in...");
    co_await Wait(FADE_SECONDS);
    landing->SetActive(false);
    town->SetActive(true);
}

Sequence PlaceholderScreen::ShowLanding() {
    co_await Wait(FADE_SECONDS);
    town->SetActive(false);
    landing->SetActive(true);
    statusText->GetText()->SetText("Tap to begin");
}

}  // namespace delvyn
