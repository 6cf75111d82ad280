#pragma once

#include <boost/describe/enum.hpp>

namespace vehicle {

enum class GearState { Park, InReverseGear, Neutral, InForwardGear };
BOOST_DESCRIBE_ENUM(GearState, Park, InReverseGear, Neutral, InForwardGear)

/// Automatic_DNRP shifts by itself too, but takes its direction from a selector lever.
enum class TransmissionType { Manual, Automatic, Automatic_DNRP };
BOOST_DESCRIBE_ENUM(TransmissionType, Manual, Automatic, Automatic_DNRP)

enum class SemiAutomaticDNRPGear { D, N, R, P };
BOOST_DESCRIBE_ENUM(SemiAutomaticDNRPGear, D, N, R, P)

enum class DifferentialType {
    Open,       ///< The faster wheel gives torque to the slower one.
    Limited,    ///< As Open, less the limited-slip ratio.
    FullLocked, ///< All torque goes to the slower wheel.
    Direct,     ///< Always an even split.
};
BOOST_DESCRIBE_ENUM(DifferentialType, Open, Limited, FullLocked, Direct)

} // namespace vehicle
