/*
 * Instantiates the templates in the given order and passes their road pieces to the scene's road
 * manager, which must already exist.
 */
#include "game/traffic/BuildRoad.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "highway/road/Vexar_CurvedRoad.h"

namespace game {

const highway::RoadList& BuildRoad(const std::vector<std::string>& templates) {
    std::vector<highway::Vexar_CurvedRoad*> pieces;
    for (const std::string& key : templates) {
        engine::SceneObject& piece = engine::Instantiate(engine::LoadTemplate(key));
        pieces.push_back(&piece.Require<highway::Vexar_CurvedRoad>());
    }

    highway::Vexar_CurvedRoadManager& roads = *highway::Vexar_CurvedRoadManager::Instance();
    roads.Init(pieces);
    // A reference to the manager's own list, so it must not be used after the manager is gone.
    return roads.spawnedRoads;
}

} // namespace game
