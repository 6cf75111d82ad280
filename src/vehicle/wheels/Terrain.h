#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace vehicle {

/// Paints one collider with several grounds: a grid over the world's x and z axes, starting at this
/// object's position, in which every cell has a weight for each layer.
class Terrain final : public engine::Component {
public:
    /// A world position in cells from the grid's corner; y is 0.
    [[nodiscard]] engine::Vec3 ConvertToSplatMapCoordinate(engine::Vec3 position) const;

    /// The last layer that has any weight there; none outside the grid.
    [[nodiscard]] std::optional<std::size_t> TopLayerAt(engine::Vec3 position) const;

    /// The physics material of the collider that is painted.
    std::string groundMaterial;
    engine::Vec3 size{1, 0, 1};
    int alphamapWidth = 1;
    int alphamapHeight = 1;

    /// For each layer, the cells' weights row by row along x.
    std::vector<std::vector<float>> layers;
};

} // namespace vehicle
