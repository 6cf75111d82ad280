#pragma once

#include <memory>
#include <span>

#include "engine/physics/world/Overlap.h"

namespace engine {

/// A joint as the solver sees it during one step: two frames in world space that should coincide.
struct Link {
    struct End {
        /// Null for a body that cannot be moved.
        Motion* motion = nullptr;
        Vec3 pivot;
        Quat axes;
    };

    End first;
    End second;

    /// In radians.
    Vec3 angularLimits;
};

/// Keeps solid colliders from moving into each other, and joined bodies from moving apart.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// Changes the motions of the bodies that touch, and fills in each overlap's impulse.
    void Solve(std::span<Overlap> overlaps, std::span<const Link> links);

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace engine
