/*
 * Assembles a world that hosts only endless play and lets the attempt's content be replaced. The
 * constructor puts the services on the base world in the order they need each other and keeps
 * pointers to the shop and the attempt for the accessors. LoadContent reads a file against the
 * campaign content, then hands the result to the attempt through UseContent.
 */
#include "app/EndlessSandbox.h"

#include "content/AssetStorage.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessServices.h"
#include "endless/EndlessShopController.h"
#include "endless/Runebook.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "shell/ShellAnimationClips.h"
#include "shell/SlideOutScreenController.h"
#include "ui/UiKit.h"

namespace delvyn {

// silence, noTown and panels are declared before base, so they exist when it takes them and are
// destroyed after it.
EndlessSandbox::EndlessSandbox(std::unique_ptr<Random> random) : base(std::move(random), silence, noTown, panels) {
    World& world = base.GetWorld();
    base.GetEngine().SetTimeScale(GAME_SPEED);
    // The shop drops down on the slide-out panel; there is no town or bar around it here.
    ShellAnimationClips::Register(base.GetScene().Clips());
    world.Add<SlideOutScreenController>(UiKit::Screen(base.GetScene().Root(), "shell"));
    AddEndlessPlayer(world, silence, counters);
    // The shop has to exist before the table, which is given it as the checkpoint.
    shop = &AddEndlessShopServices(world, EndlessShopSide(world, silence));
    attempt = &AddEndlessTable(world, {silence, noTown, panels, counters, *shop});
}

EndlessSandbox::~EndlessSandbox() { base.MakeCurrent(); }

EndlessPlayerController& EndlessSandbox::Hero() { return GetWorld().Get<EndlessPlayerController>(); }

Runebook& EndlessSandbox::GetRunebook() { return GetWorld().Get<Runebook>(); }

double EndlessSandbox::GameTime() { return base.GetEngine().GameTime(); }

bool EndlessSandbox::LoadContent(const std::string& path, std::string& error) {
    const auto& campaign = Catalogue().GetContent();
    if (!campaign) {
        error = "the catalogue has no campaign content to read " + path + " against";
        return false;
    }
    std::shared_ptr<const EndlessContent> loaded = EndlessContent::Load(path, *campaign, error);
    // A file that does not read leaves the current content in place.
    if (!loaded) return false;
    UseContent(std::move(loaded));
    return true;
}

void EndlessSandbox::UseContent(std::shared_ptr<const EndlessContent> content) {
    if (content) attempt->SetContent(std::move(content));
}

}  // namespace delvyn
