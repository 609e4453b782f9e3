/*
 * Builds the node switched off, so it stays hidden until ShowTown turns it on; with `town` left
 * null, ShowTown does nothing.
 */
#include "app/PlaceholderScreen.h"

namespace delvyn {

PlaceholderScreen::PlaceholderScreen(Scene& scene) {
    if (scene.Find("town")) return;
    town = &scene.Root().AddChild("town");
    town->SetSize(1080, 1920);
    town->SetActive(false);
    Node& welcome = town->AddChild("welcomeText");
    welcome.SetSize(1000, 200);
    welcome.AddText("Welcome to town, DELVYN.");
    AttachTo(*town);
}

void PlaceholderScreen::ShowTown() {
    if (town) town->SetActive(true);
}

}  // namespace delvyn
