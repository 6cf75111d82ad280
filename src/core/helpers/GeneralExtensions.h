#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Mesh;
class ParticleSystem;
} // namespace engine

namespace core::GeneralExtensions {

/// An array of two dimensions, row by row.
template <class T, std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

/// Any element of a vector or an array with equal chance. Throws when there is none.
template <class Collection>
[[nodiscard]] auto& GetRandom(Collection& self) {
    if (std::empty(self)) {
        throw std::out_of_range("There is nothing to pick from");
    }
    return self[engine::Random().Range(0, static_cast<int>(std::size(self)))];
}

template <engine::DescribedEnum E>
[[nodiscard]] E RandomEnum() {
    return GetRandom(engine::ENUM_VALUES<E>);
}

/// Whether both have the same shape and equal elements.
template <class T, std::size_t RowsA, std::size_t ColumnsA, std::size_t RowsB, std::size_t ColumnsB>
[[nodiscard]] bool SequenceEquals(const Grid<T, RowsA, ColumnsA>& a,
                                  const Grid<T, RowsB, ColumnsB>& b) {
    return std::ranges::equal(a, b, std::ranges::equal);
}

template <class T, std::size_t Rows, std::size_t Columns>
[[nodiscard]] std::vector<std::vector<T>> ToJaggedArray(
    const Grid<T, Rows, Columns>& twoDimensionalArray) {
    std::vector<std::vector<T>> rows;
    for (const auto& row : twoDimensionalArray) {
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

/// The bit of a layer that has been mentioned. Any other name gives the last bit and is not made a
/// layer.
[[nodiscard]] std::uint32_t NameToLayerBitmask(std::string_view name);

/// An angle from [0, 360) as one from (-180, 180].
[[nodiscard]] float AsNegativeAngle(float angle);

/// Whether the control that was touched last lies on that layer.
[[nodiscard]] bool IsBlockedByUI(std::string_view uiLayerName);

/// In particles a second.
void SetRate(engine::ParticleSystem& system, float rate);
void SetMeshVertexColor(engine::Mesh& mesh, engine::Color color);

// Both wait for the end of the frame, and do nothing for what is already gone.
void Destroy(const engine::Handle<engine::SceneObject>& value);
void DestroyComponent(const engine::Handle<engine::Component>& component);

} // namespace core::GeneralExtensions
