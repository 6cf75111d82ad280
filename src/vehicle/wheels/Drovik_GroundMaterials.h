#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "vehicle/marks/SkidmarkSpec.h"

namespace vehicle {

/// What one kind of ground does to a tyre.
struct GroundMaterialFrictions {
    /// The name of the physics material.
    std::string groundMaterial;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;

    /// The total slip from which the tyre skids.
    float slip = 0.25F;

    /// The wheel's damping rate.
    float damp = 0.25F;

    engine::AudioClip groundSound;
    float volume = 1;

    SkidmarkSpec skidmark;
};
BOOST_DESCRIBE_STRUCT(GroundMaterialFrictions, (),
                      (groundMaterial, forwardStiffness, sidewaysStiffness, slip, damp, groundSound,
                       volume, skidmark))

/// The grounds that a terrain of one physics material is painted with.
struct TerrainFrictions {
    std::string groundMaterial;

    /// For each of the terrain's layers, an index into the frictions.
    std::vector<int> splatmapIndexes;
};
BOOST_DESCRIBE_STRUCT(TerrainFrictions, (), (groundMaterial, splatmapIndexes))

/// The grounds that the kit knows, from config/vehicle/ground_materials.json.
struct Drovik_GroundMaterials {
    [[nodiscard]] static const Drovik_GroundMaterials& Instance();

    /// The entry for a collider of this physics material at a point of the world.
    [[nodiscard]] int IndexAt(std::string_view material, engine::Vec3 position) const;

    /// The first one is the fallback.
    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;
};
BOOST_DESCRIBE_STRUCT(Drovik_GroundMaterials, (), (frictions, terrainFrictions))

} // namespace vehicle
