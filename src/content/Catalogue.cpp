#include "content/Catalogue.h"

#include "content/cars/PlayerCars.h"
#include "content/cars/TrafficCars.h"
#include "content/chests/Chests.h"
#include "content/race/RaceScene.h"
#include "content/road/Roads.h"
#include "content/shell/Shell.h"

namespace content {

void RegisterTemplates() {
    RegisterShellTemplates();
    RegisterRoadTemplates();
    RegisterChestTemplates();
    RegisterRaceTemplates();
    RegisterPlayerCarTemplates();
    RegisterTrafficTemplates();
}

} // namespace content
