#pragma once

#include <optional>

namespace engine {

/// The run's quality level: 0 has blob shadows and sees less far, 1 adds FXAA and the full view, 2
/// adds the shadow map and 3 has multisampling in place of FXAA.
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
