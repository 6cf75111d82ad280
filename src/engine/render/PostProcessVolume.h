#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Finishes the picture of the camera on its object, for as long as it is enabled: bright things
/// glow, the colours are graded and the corners darken. The UI is drawn afterwards.
class PostProcessVolume final : public Component {
public:
    /// How much of the light above `bloomThreshold` spills over its surroundings.
    float bloom = 0.55F;

    /// A brightness from 0 to 1.
    float bloomThreshold = 0.88F;

    // 1 leaves the picture as it is.
    float saturation = 1.12F;
    float contrast = 1.06F;

    /// The share of their light that the corners lose.
    float vignette = 0.3F;
};

} // namespace engine
