#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is +x right, +y up, +z forward, in metres and degrees. Positive yaw turns +z towards +x
/// and positive pitch looks down. Vectors start at zero and rotations at identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

/// A speed in m/s times this is the speed in km/h.
inline constexpr float MPS_TO_KMH = 3.6F;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// Unlike std::clamp, this is defined for `low` above `high`: the lower bound is tested first.
[[nodiscard]] constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, else -1.
[[nodiscard]] constexpr float Sign(float value) {
    return value >= 0 ? 1.0F : -1.0F;
}

[[nodiscard]] constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

[[nodiscard]] Vec2 Lerp(Vec2 from, Vec2 to, float fraction);
[[nodiscard]] Vec3 Lerp(Vec3 from, Vec3 to, float fraction);

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
[[nodiscard]] constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

[[nodiscard]] float SmoothStep(float from, float to, float fraction);

/// Rounds halves to the even neighbour.
[[nodiscard]] int RoundToInt(float value);

/// Wraps `value` into [0, length).
[[nodiscard]] float Repeat(float value, float length);

/// Runs from 0 up to `length` and back as `value` grows.
[[nodiscard]] float PingPong(float value, float length);

[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
[[nodiscard]] Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// A critically damped spring that reaches `target` in about `smoothTime` seconds. The caller keeps
/// `velocity` between calls.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime);
[[nodiscard]] Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                              float deltaTime);

/// The shortest turn from one angle to another, in (-180, 180].
[[nodiscard]] float DeltaAngle(float from, float to);
[[nodiscard]] float LerpAngle(float from, float to, float fraction);

/// The zero vector when `vector` is too short to have a direction.
[[nodiscard]] Vec3 Normalized(Vec3 vector);
[[nodiscard]] Vec3 ClampMagnitude(Vec3 vector, float maxLength);
[[nodiscard]] Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
[[nodiscard]] float Angle(Vec3 from, Vec3 to);

/// Positive when a positive rotation about `axis` takes `from` towards `to`.
[[nodiscard]] float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

[[nodiscard]] inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// Rolls about z, then pitches about x, then yaws about y.
[[nodiscard]] Quat Euler(float pitch, float yaw, float roll);
[[nodiscard]] Quat Euler(Vec3 angles);

/// Pitch, yaw and roll, each in [0, 360).
[[nodiscard]] Vec3 EulerAngles(Quat rotation);

[[nodiscard]] Quat AngleAxis(float angle, Vec3 axis);

/// Turns +z onto `forward`; identity when `forward` is zero.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = UP);
[[nodiscard]] Quat FromToRotation(Vec3 from, Vec3 to);
[[nodiscard]] Quat Slerp(Quat from, Quat to, float fraction);
[[nodiscard]] Quat Lerp(Quat from, Quat to, float fraction);
[[nodiscard]] Quat RotateTowards(Quat from, Quat to, float maxAngle);
[[nodiscard]] float Angle(Quat from, Quat to);

/// Scales, then rotates, then translates.
[[nodiscard]] Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
