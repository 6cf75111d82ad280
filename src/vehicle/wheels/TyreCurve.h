#pragma once

#include <boost/describe/class.hpp>

namespace vehicle {

/// A tyre's grip by slip: it rises to the extremum, then falls to the asymptote and stays there.
/// The ground decides how stiff it is.
struct TyreCurve {
    float extremumSlip = 0.4F;
    float extremumValue = 1;
    float asymptoteSlip = 0.8F;
    float asymptoteValue = 0.5F;
};
BOOST_DESCRIBE_STRUCT(TyreCurve, (), (extremumSlip, extremumValue, asymptoteSlip, asymptoteValue))

struct Tyre {
    TyreCurve forward;
    TyreCurve sideways;
};
BOOST_DESCRIBE_STRUCT(Tyre, (), (forward, sideways))

} // namespace vehicle
