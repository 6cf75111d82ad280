#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace content {

/// The layer of the walls at the rails.
inline constexpr const char* RAIL_LAYER = "Rail";

/// Registers "Roads/<location>/0" to "/2" for every location: 600 m of road and scenery with a
/// highway::Vexar_CurvedRoad on top, solid ground, and walls at the rails.
void RegisterRoadTemplates();

/// Makes the road, the scenery and the colliders of an unbent piece follow its bones.
void MakeBendable(engine::SceneObject& piece);

/// The location of a road template's key: "coast" for "Roads/coast/1".
[[nodiscard]] std::string_view LocationOfRoad(std::string_view key);

/// Gives the scene a location's far distance, sky, light and fog.
engine::SceneObject& AddBackdrop(std::string_view location);

/// Adds the managers of the road, the path, the traffic and the player, and two lanes: 0 on the
/// left and 1 on the right, where the player is spawned. They are all below the returned object.
/// The road itself comes with Vexar_CurvedRoadManager::Init. A scene that is driven without end
/// adds a Vexar_FixFloatingOrigin.
engine::SceneObject& AddHighway();

} // namespace content
