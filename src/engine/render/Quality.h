#pragma once

#include <optional>

namespace engine {

/// The run's quality level: 0 has blob shadows, sees less far and lights gloss at the corners, 1
/// adds FXAA, the full view and gloss by the pixel, 2 adds the shadow map and 3 has multisampling
/// in place of FXAA.
class Quality {
public:
    static constexpr int LOWEST = 0;
    static constexpr int FXAA = 1;
    static constexpr int SHADOW_MAP = 2;
    static constexpr int HIGHEST = 3;

    /// Until a level is set it is 3 on a graphics processor, and otherwise 1.
    [[nodiscard]] static int Level();

    /// Clamped to the four levels.
    static void SetLevel(int level);

private:
    friend class Renderer;

    std::optional<int> _chosen;
    int _default = FXAA;
};

} // namespace engine
