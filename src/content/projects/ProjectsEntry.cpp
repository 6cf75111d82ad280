/*
 * Puts the ways into the projects on the idle HUD: a menu button, and a pulsing offer of a new car
 * in the race place. The offer's object is stored in the HUD and read back from there for the
 * tutorial, so the offer has to be built first. The tutorial then sits beside the offer on a
 * canvas of its own, with a shade.
 */
#include "content/projects/ProjectsEntry.h"

#include "content/theme/Theme.h"
#include "engine/assets/Config.h"
#include "game/config/CarUIData.h"
#include "game/projects/IdleSceneTutorialNextProject.h"
#include "game/projects/UIProjectButtons.h"
#include "game/projects/UiNextProjectPanel.h"

namespace content {
namespace {

void AddProjectsButton(SceneObject& place) {
    const ButtonView view = AddMenuButton(place, "UIProjectOpenButton", "icons/car_white",
                                          "PROJECTS", Tone::Blue, Fill());
    view.button.Object().Add<game::UIProjectOpenButton>().button = view.button;

    // Reading all the portraits at once would stall the popup's first frame.
    for (const auto& portrait :
         engine::LoadConfig<game::CarUIData>(game::CarUIData::FILE).carSprites) {
        portrait.Preload();
    }
}

// Returns the panel's object and not the panel, since that is what the HUD and the tutorial hold
// on to.
SceneObject& AddOffer(SceneObject& place) {
    auto& panel = AddAt<game::UiNextProjectPanel>(place, "UiNextProjectPanel");
    panel.Object().Add<Pulse>();

    const ButtonView offer = AddIconTextButton(panel.Object(), "changeSceneButton", "icons/car",
                                               "NEW\nCAR", Tone::Green, Fill(), LABEL);
    AddBadge(offer.body, "badge", "!");
    panel.changeSceneButton = offer.button;
    return panel.Object();
}

} // namespace

void AddProjectsEntry(const IdleHud& hud) {
    AddProjectsButton(hud.projectsPlace);
    hud.hud.nextProjectPanel = AddOffer(hud.racePlace);

    SceneObject& stage =
        MakeCanvas(AddGroup(hud.racePlace, "projectTutorial"), order::TUTORIAL_SHADE);
    auto& tutorial = stage.Add<game::IdleSceneTutorialNextProject>();
    tutorial.uiNextProjectPanel = hud.hud.nextProjectPanel;
    tutorial.blackScreen = AddTutorialShade(stage, "blackScreen");
}

} // namespace content
