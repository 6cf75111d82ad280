#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collision.h"

namespace engine {

class Shape;

/// Finds where two shapes overlap.
class ContactFinder {
public:
    ContactFinder();
    ~ContactFinder();

    /// The normals point from `b` towards `a`. Empty when the two are apart.
    [[nodiscard]] std::vector<ContactPoint> Find(const Shape& a, const Shape& b) const;

    [[nodiscard]] bool Overlap(const Shape& a, const Shape& b) const;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace engine
