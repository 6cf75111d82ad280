#include "app/Game.h"

#include "content/Catalogue.h"
#include "engine/scene/SceneLoader.h"

namespace app {
namespace {

void SetUpGame() {
    content::RegisterTemplates();

    engine::SceneLoader& scenes = engine::Scenes();
    scenes.Add("Boot", [] {});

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
