#pragma once

#include "engine/render/Listed.h"

namespace engine {

/// The soft dark patch on the ground under a car or a chest, at every quality level. It lies in
/// its object's horizontal plane and fades as the object tips over.
class BlobShadow final : public Listed<BlobShadow> {
public:
    /// The width and the length of what casts it.
    Vec2 size{1.9F, 4.4F};

    /// The point on the ground, in the object's space.
    Vec3 center;

    float strength = 1;
};

} // namespace engine
