#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// How a tween spreads its motion over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
                    InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)

/// The share of the way covered at `time`: exactly 0 at 0 and 1 at 1, and beyond them in between
/// for the eases that overshoot.
[[nodiscard]] float Evaluate(Ease ease, float time);

} // namespace engine
