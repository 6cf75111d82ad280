#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Owner.h"

namespace engine {

/// The sky of a place and the light that comes from it. The defaults are a clear day.
struct Sky {
    /// Reads assets/config/skies/`id`.json.
    [[nodiscard]] static Sky Load(std::string_view id);

    Color top = Color::Hex(0x2f8ff5);
    Color horizon = Color::Hex(0xcfeeff);

    Color sunColor = Color::Hex(0xe6d9ba);
    float sunIntensity = 1;

    /// Towards the sun.
    Vec3 sunDirection{-0.55F, 0.72F, -0.35F};

    Color ambientSky = Color::Hex(0xacbdde);
    Color ambientGround = Color::Hex(0x949485);
    float ambientIntensity = 1;

    /// What glossy surfaces mirror.
    Color reflectionTop = Color::Hex(0x6fb4ff);
    Color reflectionHorizon = WHITE;

    /// Metres, counted from where fog begins, at which it hides about two thirds.
    float fogDistance = 230;
};

BOOST_DESCRIBE_STRUCT(Sky, (),
                      (top, horizon, sunColor, sunIntensity, sunDirection, ambientSky,
                       ambientGround, ambientIntensity, reflectionTop, reflectionHorizon,
                       fogDistance))

/// The surroundings of the active scene. Every scene starts with the defaults.
class Environment final : public Owner {
public:
    Environment();

    [[nodiscard]] static Environment& Current();

    /// Sets the sky, and the fog to the colour of its horizon.
    void Apply(const Sky& newSky);

    Sky sky;
    Color fogColor = sky.horizon;
};

} // namespace engine
