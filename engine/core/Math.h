#pragma once
// The maths types the engine exposes to the game: GLM vectors and quaternions.
// Conventions: Y up, Z forward, X right; metres, seconds and degrees at the API. Euler angles apply
// Z, then X, then Y, and are reported in [0, 360). Seen from above, a positive heading turns +Z toward +X.
#define GLM_FORCE_XYZW_ONLY
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA, each channel 0 to 1.
using Color = glm::vec4;

namespace math {
inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

inline Vec3 forward() { return {0, 0, 1}; }
inline Vec3 up() { return {0, 1, 0}; }
inline Vec3 right() { return {1, 0, 0}; }

// Rotation from Euler angles in degrees: Z first, then X, then Y.
Quat euler(const Vec3& degrees);
inline Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
// Euler angles in degrees in [0, 360) for a rotation, in the same convention.
Vec3 eulerAngles(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation that looks along `forward` with `up` as near to up as it allows.
Quat lookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
float angleBetween(const Quat& a, const Quat& b);  // degrees
float angleBetween(const Vec3& a, const Vec3& b);  // degrees, 0 to 180
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);  // degrees
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// The normalised linear blend of two rotations along the shorter way, `t` clamped to [0, 1].
Quat nlerp(const Quat& from, const Quat& to, float t);
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxDistance);
float moveTowards(float from, float to, float maxDelta);
float lerpAngle(float a, float b, float t);
float deltaAngle(float current, float target);  // shortest signed difference, degrees
float repeat(float t, float length);
float clamp01(float v);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
}  // namespace math

}  // namespace engine
