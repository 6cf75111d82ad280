#pragma once

#include <stdexcept>
#include <string>

#include <boost/describe/class.hpp>

namespace vehicle {

/// The marks that tyres leave on one kind of ground.
struct SkidmarkSpec {
    void AfterRead() const {
        if (maxMarks < 1) {
            throw std::invalid_argument("maxMarks must be at least 1");
        }
    }

    /// The sections that are kept; a new one replaces the oldest.
    int maxMarks = 1024;

    /// Metres above the ground.
    float groundOffset = 0.02F;

    /// The square of the metres that a wheel moves before a new section begins.
    float minDistance = 0.1F;

    /// Multiplies every mark's intensity.
    float opacity = 1;

    /// A picture under assets/, laid across the mark; a plain band when empty.
    std::string tread;
};
BOOST_DESCRIBE_STRUCT(SkidmarkSpec, (), (maxMarks, groundOffset, minDistance, opacity, tread))

} // namespace vehicle
