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
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

namespace app {
namespace {

void BuildBootScene() {
    content::BuildBootScreen();
    engine::SceneObject::Create("Bootstrap").Add<Bootstrap>();
}

/// A playtest that starts in a later scene still gets its videos and its analytics.
void StandInForBoot(engine::Container& project) {
    project.Resolve<core::IAdsService>().Init();
    project.Resolve<core::IAnalyticsService>().Init();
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
        StandInForBoot(scenes.ProjectContainer());
    }
}

} // namespace

engine::Program Game() {
    return {"Milepost", SetUpGame};
}

} // namespace app
