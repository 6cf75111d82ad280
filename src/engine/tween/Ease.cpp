#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158F;
    return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3F;
    return Expo(t) * std::cos((1 - t) * 2 * PI / PERIOD);
}

/// Three hops and a final rise: parabolas of one gravity, each a quarter as high as the next.
float Bounce(float t) {
    constexpr float SPAN = 2.75F;
    const float along = t * SPAN;

    float start = 0;
    float halfWidth = 0.125F;
    while (along > start + 2 * halfWidth) {
        start += 2 * halfWidth;
        halfWidth *= 2;
    }
    return Quad(halfWidth) - Quad(along - start - halfWidth);
}

/// The ease-in of each family, in the order of Ease, where every family has three members.
constexpr float (*FAMILIES[])(float) = {Sine, Quad, Cubic, Expo, Circ, Back, Elastic, Bounce};
enum class Direction { In, Out, InOut };

} // namespace

float Evaluate(Ease ease, float time) {
    if (ease == Ease::Linear || time <= 0 || time >= 1) {
        return Clamp01(time);
    }

    const int member = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = FAMILIES[member / 3];
    const auto direction = static_cast<Direction>(member % 3);

    if (direction == Direction::InOut) {
        return time < 0.5F ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
    return direction == Direction::In ? easeIn(time) : 1 - easeIn(1 - time);
}

} // namespace engine
