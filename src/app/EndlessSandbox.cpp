#include "app/EndlessSandbox.h"

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessCardController.h"
#include "endless/EndlessCardTrapController.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessServices.h"
#include "endless/EndlessShopController.h"
#include "endless/EndlessTrapCard.h"
#include "endless/Runebook.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/LootUtility.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/ShellAnimationClips.h"
#include "shell/SlideOutScreenController.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"

namespace delvyn {

EndlessSandbox::EndlessSandbox(std::unique_ptr<Random> random) : base(std::move(random), silence, noTown, panels) {
    World& world = base.GetWorld();
    door.owner = this;
    // The shop drops down on the slide-out panel; there is no town or bar around it here.
    ShellAnimationClips::Register(base.GetScene().Clips());
    slideOut = &world.Add<SlideOutScreenController>(UiKit::Screen(base.GetScene().Root(), "shell"));
    attempt = &AddEndlessServices(world, {silence, noTown, panels, counters, door});
    base.GetEngine().SetTimeScale(GAME_SPEED);
    attempt->startTrapTargets = [this](EndlessCardController& card, bool isTutorial) { SpringTrap(card, isTutorial); };
}

EndlessSandbox::~EndlessSandbox() {
    base.MakeCurrent();
    trap.reset();
    shop.reset();
}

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
    if (!loaded) return false;
    UseContent(std::move(loaded));
    return true;
}

void EndlessSandbox::UseContent(std::shared_ptr<const EndlessContent> endlessContent) {
    if (!endlessContent) return;
    World& world = GetWorld();
    world.MakeCurrent();
    content = std::move(endlessContent);
    attempt->SetContent(content);
    // The shop sells from this content's rune list.
    if (shop) shop->Root().Destroy();
    PlayerController& players = Players();
    shop = std::make_unique<EndlessShopController>(
        base.GetScene().Root(),
        EndlessShopController::Services{Hero(), GetRunebook(), attempt->Lap(), content->runes, Catalogue(),
                                        world.Get<StatusUtility>(), world.Get<LootUtility>(), *slideOut,
                                        world.Get<PotionConfirmMenuController>(), silence, world.Get<EndlessEvents>(),
                                        Settings(),
                                        [&players] { return players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS); }});
}

void EndlessSandbox::ShopDoor::Open(const EndlessShopPhase& phase, std::function<void()> leaving) {
    // Without content there is no shop: the checkpoint is passed at once.
    if (!owner->shop) {
        if (leaving) leaving();
        return;
    }
    // The panel rises as the attempt goes on, as it does over the game's table.
    SlideOutScreenController* panel = owner->slideOut;
    owner->shop->Open(phase, [panel, leave = std::move(leaving)] {
        panel->SlideUp();
        if (leave) leave();
    });
}

void EndlessSandbox::SpringTrap(EndlessCardController& card, bool isTutorial) {
    World& world = GetWorld();
    auto record = std::dynamic_pointer_cast<const EndlessTrapCard>(card.endlessCard);
    trap.reset();
    ++trapsSprung;
    trap = std::make_unique<EndlessCardTrapController>(card.TrapSection(), RequireNode(card.GetNode(), "insertBackground"),
                                                       world.Get<TweenRunner>(), world.Get<Random>(), silence, Catalogue(),
                                                       world.Get<StatusUtility>());
    if (!record) {
        attempt->TrapCardResults(DamageResult{});
        return;
    }
    trap->Setup(std::move(record), attempt->Lap());
    trap->StartTrapTargets(isTutorial, [this](const DamageResult& result) { attempt->TrapCardResults(result); });
}

}  // namespace delvyn
