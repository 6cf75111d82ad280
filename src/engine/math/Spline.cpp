/*
 * Runs a smooth curve through the knots and measures it by length, so that equal steps of t cover
 * nearly equal distances. The constructor cuts each span into short chords and stores their
 * running length in _distances. At uses that table to turn a fraction of the length into a knot
 * number, and AtKnot evaluates the cubic there. With fewer than two knots the table gets no
 * entries, and At answers without it.
 */
#include "engine/math/Spline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t STEPS_PER_SPAN = 16;

float KnotOfStep(std::size_t step) {
    // The whole part is the span and the rest the place in it: step 40 is knot 2.5.
    return static_cast<float>(step) / STEPS_PER_SPAN;
}

} // namespace

Spline::Spline(std::vector<Vec3> knots) : _knots(std::move(knots)) {
    if (_knots.size() < 2) {
        return;
    }

    _distances.push_back(0);
    for (std::size_t step = 1; step <= (_knots.size() - 1) * STEPS_PER_SPAN; ++step) {
        const Vec3 from = AtKnot(KnotOfStep(step - 1)).position;
        _distances.push_back(Length() + glm::distance(from, AtKnot(KnotOfStep(step)).position));
    }
}

Vec3 Spline::Position(float t) const {
    return At(t).position;
}

Vec3 Spline::Tangent(float t) const {
    return Normalized(At(t).velocity);
}

Spline::Nearest Spline::NearestPoint(Vec3 point) const {
    float bestT = 0;
    float bestDistance = glm::distance(point, Position(0));

    for (std::size_t step = 1; step < _distances.size(); ++step) {
        const Vec3 from = AtKnot(KnotOfStep(step - 1)).position;
        const Vec3 chord = AtKnot(KnotOfStep(step)).position - from;
        // A chord of no length, as between repeated knots, gives 0 here instead of a division by
        // zero.
        const float along = InverseLerp(0, SquaredLength(chord), glm::dot(point - from, chord));

        const float distance = glm::distance(point, from + chord * along);
        if (distance < bestDistance) {
            bestDistance = distance;
            // The result is a fraction of the whole length, the same measure that Position takes.
            bestT = Lerp(_distances[step - 1], _distances[step], along) / Length();
        }
    }
    // The distance was measured to the chord, so it can differ slightly from that to the returned
    // position.
    return {Position(bestT), bestT, bestDistance};
}

Spline::Sample Spline::At(float t) const {
    if (_knots.size() < 2) {
        return {_knots.empty() ? Vec3() : _knots.front(), Vec3()};
    }

    const float distance = Clamp01(t) * Length();
    // The search leaves out the first and last entries, so `end - 1` and `end` are both valid even
    // at t = 0 and t = 1.
    const auto end = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const auto step = static_cast<std::size_t>(end - _distances.begin());
    const float along = InverseLerp(*(end - 1), *end, distance);
    return AtKnot(Lerp(KnotOfStep(step - 1), KnotOfStep(step), along));
}

Spline::Sample Spline::AtKnot(float knot) const {
    // The last knot starts no span, so it counts as the end of the one before: of three knots,
    // knot 2 is span 1 with u = 1.
    const std::size_t span = std::min(static_cast<std::size_t>(knot), _knots.size() - 2);
    const float u = knot - static_cast<float>(span);

    const Vec3 chord = _knots[span + 1] - _knots[span];
    const Vec3 start = KnotVelocity(span);
    const Vec3 end = KnotVelocity(span + 1);
    // These coefficients make the cubic meet both knots with the velocities `start` and `end`.
    const Vec3 square = 3.0F * chord - 2.0F * start - end;
    const Vec3 cube = start + end - 2.0F * chord;

    return {_knots[span] + (start + (square + cube * u) * u) * u,
            start + (2.0F * square + 3.0F * cube * u) * u};
}

Vec3 Spline::KnotVelocity(std::size_t index) const {
    const std::size_t before = index == 0 ? 0 : index - 1;
    const std::size_t after = std::min(index + 1, _knots.size() - 1);
    // Inner knots average over two spans and end knots use one. Neighbouring spans share this
    // velocity, so the curve has no kink where they meet.
    return (_knots[after] - _knots[before]) / static_cast<float>(after - before);
}

} // namespace engine
