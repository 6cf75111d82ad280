/*
 * Finds which row of the friction table applies to a ground material at a position. A direct match
 * by name is tried first, and then a terrain's painted layers; when both fail, the answer is row
 * 0.
 */
#include "vehicle/wheels/Drovik_GroundMaterials.h"

#include <algorithm>

#include "engine/assets/Config.h"
#include "vehicle/services/Drovik_SceneManager.h"
#include "vehicle/wheels/Terrain.h"

namespace vehicle {

namespace {

struct LoadedGroundMaterials {
    const Drovik_GroundMaterials& table =
        engine::LoadConfig<Drovik_GroundMaterials>("vehicle/ground_materials");
};

} // namespace

const Drovik_GroundMaterials& Drovik_GroundMaterials::Instance() {
    // Every wheel asks in every step, which is too often to look the file up by name.
    return engine::PerRun<LoadedGroundMaterials>().table;
}

int Drovik_GroundMaterials::IndexAt(std::string_view material, engine::Vec3 position) const {
    // Runs backwards, so the last of several rows with the same material wins.
    for (int index = static_cast<int>(frictions.size()) - 1; index >= 0; --index) {
        if (frictions[index].groundMaterial == material) {
            return index;
        }
    }

    const auto painted =
        std::ranges::find(terrainFrictions, material, &TerrainFrictions::groundMaterial);
    if (painted == terrainFrictions.end()) {
        return 0;
    }

    for (const auto& terrain : Drovik_SceneManager::Instance().Terrains()) {
        const auto layer = terrain && terrain->groundMaterial == material
                               ? terrain->TopLayerAt(position)
                               : std::nullopt;
        // The layer picks the row: with indexes of 4, 1 and 3, layer 2 gives row 3. A layer beyond
        // the list is passed over and the next terrain is tried.
        if (layer && *layer < painted->splatmapIndexes.size()) {
            return painted->splatmapIndexes[*layer];
        }
    }
    return 0;
}

} // namespace vehicle
