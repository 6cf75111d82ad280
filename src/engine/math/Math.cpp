/*
 * Implements the scalar, vector and rotation helpers, which keep no state; SmoothDamp leaves its
 * velocity with the caller. Normalized turns vectors too short to have a direction into zero, and
 * the functions that build rotations from directions test for that zero rather than divide by a
 * tiny length. Wrapping of angles goes through Repeat, and interpolation clamps its fraction, so
 * it does not run past either end.
 */
#include "engine/math/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5F;
constexpr float GIMBAL_LOCK_SINE = 0.999999F;

float WrapDegrees(float radians) {
    return Repeat(radians * RAD_TO_DEG, 360);
}

} // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

float SmoothStep(float from, float to, float fraction) {
    // The fraction is eased before the blend: 0.25 becomes 0.15625.
    return Lerp(from, to, glm::smoothstep(0.0F, 1.0F, fraction));
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float Repeat(float value, float length) {
    // Floor rounds down for negatives too, so -30 with a length of 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can bring a tiny negative value up to `length` itself, and a zero length gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With a length of 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when `maxDistance` is negative, as the division below would then
    // be by zero.
    if (distance == 0 || distance <= maxDistance) {
        return target;
    }
    return current + (target - current) * (maxDistance / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps the frequency finite when `smoothTime` is zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    // This is the spring's exact solution, not a small-step estimate, so long frames stay stable
    // and two half steps match one whole step, up to rounding.
    const float drift = (velocity + frequency * offset) * deltaTime;

    velocity = (velocity - frequency * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float fraction) {
    return from + DeltaAngle(from, to) * Clamp01(fraction);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vec3{};
}

Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 from, Vec3 to) {
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees. Adding 0 turns a
    // negative zero into a positive one, so that zero vectors give 0 and not 180.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0F) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, UP) * AngleAxis(pitch, RIGHT) * AngleAxis(roll, FORWARD);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * RIGHT;
    const Vec3 up = rotation * UP;
    const Vec3 forward = rotation * FORWARD;
    // The hypotenuse is never negative, so pitch stays within 90 degrees of level before wrapping:
    // looking up by 30 gives 330.
    const float pitch = WrapDegrees(std::atan2(-forward.y, std::hypot(forward.x, forward.z)));

    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (std::abs(forward.y) > GIMBAL_LOCK_SINE) {
        // Here forward.x and forward.z are nearly zero and hold no usable heading, so yaw is read
        // from the right vector.
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    }
    // Both right.y and up.y carry the cosine of the pitch as a factor, which cancels in atan2.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(angle * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return {};
    }

    const Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, which then cannot settle the roll, so the direct turn from +z is
    // used.
    if (x == Vec3{}) {
        return FromToRotation(FORWARD, z);
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    return start == Vec3{} || end == Vec3{} ? Quat{} : glm::rotation(start, end);
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Quat Lerp(Quat from, Quat to, float fraction) {
    const float share = Clamp01(fraction);
    // A quaternion and its negative are the same rotation; matching the signs takes the shorter
    // way and keeps the sum from cancelling out.
    return glm::normalize(from * (1 - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // A limit of 30 on a turn of 90 gives a third of the way; a limit above the angle is clamped
    // by Slerp, so it stops at `to`.
    return angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // The parts hold the sine and cosine of half the angle, hence the doubling. The absolute value
    // keeps the result within 0 to 180.
    return 2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * RAD_TO_DEG;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

} // namespace engine
