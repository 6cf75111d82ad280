#pragma once

namespace game {

/// The views that the garage's camera can turn to.
enum class GarageCameraTargetPositions {
    Default,
    BodyPaint,
    Wheels,
    Decals,
    Spoiler,
    Exhaust,
    Neon,
    Hood,
    RoofScoop,
    FrontBumper,
    RearBumper,
};

} // namespace game
