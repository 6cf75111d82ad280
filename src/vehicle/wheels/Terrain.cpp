/*
 * Maps a world position onto the terrain's grid of cells and finds the topmost layer painted
 * there, searching from the last layer down.
 */
#include "vehicle/wheels/Terrain.h"

#include "engine/scene/SceneObject.h"

namespace vehicle {

engine::Vec3 Terrain::ConvertToSplatMapCoordinate(engine::Vec3 position) const {
    const engine::Vec3 local = position - Object().Position();
    return {local.x / size.x * static_cast<float>(alphamapWidth), 0,
            local.z / size.z * static_cast<float>(alphamapHeight)};
}

std::optional<std::size_t> Terrain::TopLayerAt(engine::Vec3 position) const {
    // Floor, unlike truncation, puts a point at -0.3 into cell -1, so the check below rejects it.
    const glm::ivec3 cell = glm::floor(ConvertToSplatMapCoordinate(position));
    if (cell.x < 0 || cell.x >= alphamapWidth || cell.z < 0 || cell.z >= alphamapHeight) {
        return std::nullopt;
    }

    for (std::size_t layer = layers.size(); layer > 0; --layer) {
        if (layers[layer - 1].at(cell.z * alphamapWidth + cell.x) > 0) {
            return layer - 1;
        }
    }
    return std::nullopt;
}

} // namespace vehicle
