/*
 * Fills the template catalogue group by group, with two popups registered here directly by key and
 * builder. SetUpGame calls it before adding the scenes, so the keys are known by the time a scene
 * is built.
 */
#include "content/Catalogue.h"

#include "content/cars/PlayerCars.h"
#include "content/cars/TrafficCars.h"
#include "content/chests/Chests.h"
#include "content/projects/ProjectsWindow.h"
#include "content/race/RaceScene.h"
#include "content/road/Roads.h"
#include "content/shell/Shell.h"
#include "content/theme/Screens.h"
#include "content/tuning/TuningEntry.h"
#include "ui/popups/PopupKeys.h"

namespace content {

void RegisterTemplates() {
    RegisterShellTemplates();
    RegisterRoadTemplates();
    RegisterChestTemplates();
    RegisterRaceTemplates();
    RegisterPopup(ui::PopupKeys::PROJECTS_PANEL_POPUP, BuildProjectsPopup);
    RegisterPopup(ui::PopupKeys::CARD_CASH_POPUP, BuildCardCashPopup);
    RegisterPlayerCarTemplates();
    RegisterTrafficTemplates();
}

} // namespace content
