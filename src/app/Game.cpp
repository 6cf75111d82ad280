#include "app/Game.h"

#include "app/AnalyticsActivator.h"
#include "app/Bootstrap.h"
#include "app/ProjectContext.h"
#include "content/Catalogue.h"
#include "content/garage/GarageScene.h"
#include "content/idle/IdleScene.h"
#include "content/race/RaceScene.h"
#include "content/reveal/SlotScene.h"
#include "content/shell/Shell.h"
#include "core/ads/IAdsService.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/save/AppSavable.h"
#include "core/save/ISaveService.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

namespace app {
namespace {

void BuildBootScene() {
    content::BuildBootScreen();
    engine::SceneObject::Create("Bootstrap").Add<Bootstrap>();
}

/// A game launched in a later scene has passed no boot and so met no consent window: as at the
/// boot, its videos and analytics start only with the player's consent, which must then be stored
/// already. It looks once that scene has loaded, so that whoever launched it can prepare the store.
void StandInForBoot(engine::SceneLoader& scenes) {
    auto& ads = scenes.ProjectContainer().Resolve<core::IAdsService>();
    scenes.OnSceneLoaded.Subscribe(&ads, [&scenes, &ads] {
        scenes.OnSceneLoaded.Unsubscribe(&ads);

        engine::Container& project = scenes.ProjectContainer();
        if (project.Resolve<core::ISaveService>().GetData<core::AppSavable>().IsAcceptedGDPR) {
            ads.Init();
            project.Resolve<core::IAnalyticsService>().Init();
        }
    });
}

void SetUpGame() {
    AnalyticsActivator::Activate();
    content::RegisterTemplates();

    engine::SceneLoader& scenes = engine::Scenes();
    scenes.BuildProject(BuildProjectContext);
    scenes.Add("Boot", BuildBootScene);

    scenes.Add("Idle", content::BuildIdleScene);

    scenes.Add("Race", content::BuildRaceScene);

    scenes.Add("Slot", content::BuildSlotScene);

    scenes.Add("Garage", content::BuildGarageScene);

    if (scenes.IndexOf(engine::PerRun<engine::LaunchOptions>().scene) > scenes.IndexOf("Boot")) {
        StandInForBoot(scenes);
    }
}

} // namespace

engine::Program Game() {
    return {"Milepost", SetUpGame};
}

} // namespace app
