#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

/// A group of objects that cameras, collisions and queries can tell apart. A run has up to 32.
class Layer {
public:
    static constexpr int COUNT = 32;

    /// The layer "Default".
    Layer() = default;

    /// The layer of this name, which exists from its first mention on.
    [[nodiscard]] static Layer Named(std::string_view name);

    /// The layer of this name if it has been mentioned, without making one.
    [[nodiscard]] static std::optional<Layer> Find(std::string_view name);

    [[nodiscard]] int Index() const { return _index; }

    bool operator==(const Layer&) const = default;

private:
    int _index = 0;
};

/// A set of layers; the default one is empty.
struct LayerMask {
    std::uint32_t bits = 0;

    [[nodiscard]] static constexpr LayerMask All() { return {~0U}; }
    [[nodiscard]] static LayerMask Of(Layer layer) { return {1U << layer.Index()}; }
    [[nodiscard]] static LayerMask Of(std::initializer_list<std::string_view> names);

    [[nodiscard]] bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }

    LayerMask operator~() const { return {~bits}; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
