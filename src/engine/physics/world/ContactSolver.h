#pragma once

#include <memory>
#include <span>

#include "engine/physics/world/Overlap.h"

namespace engine {

/// Keeps solid colliders from moving into each other.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// Changes the motions of the bodies that touch, and fills in each overlap's impulse.
    void Solve(std::span<Overlap> overlaps);

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace engine
