#include "app/Game.h"

#include "app/AnalyticsActivator.h"
#include "app/Bootstrap.h"
#include "app/ProjectContext.h"
#include "content/Catalogue.h"
#include "content/shell/Shell.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

namespace app {
namespace {

void BuildBootScene() {
    content::BuildBootScreen();
    engine::SceneObject::Create("Bootstrap").Add<Bootstrap>();
}

void SetUpGame() {
    AnalyticsActivator::Activate();
    content::RegisterTemplates();

    engine::SceneLoader& scenes = engine::Scenes();
    scenes.BuildProject(BuildProjectContext);
    scenes.Add("Boot", BuildBootScene);

    scenes.Add("Idle", [] {});

    scenes.Add("Race", [] {});

    scenes.Add("Slot", [] {});

    scenes.Add("Garage", [] {});
}

} // namespace

engine::Program Game() {
    return {"Milepost", SetUpGame};
}

} // namespace app
