#include "engine/Math.h"

namespace engine {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

float NormalizeDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 e) {
    // z first, then x, then y (applied right to left).
    return AxisAngle(0, 1, 0, e.y) * AxisAngle(1, 0, 0, e.x) * AxisAngle(0, 0, 1, e.z);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    sinX = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
    float ex = std::asin(sinX);
    float ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    return {NormalizeDegrees(ex * kRad2Deg), NormalizeDegrees(ey * kRad2Deg), NormalizeDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = q v q^-1, expanded.
    float tx = 2.0f * (y * v.z - z * v.y);
    float ty = 2.0f * (z * v.x - x * v.z);
    float tz = 2.0f * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

// The double power carries 29 bits more than a float and is within one unit of its last bit, so it
// narrows to the float nearest the exact power; a power that falls exactly halfway between two floats
// (a whole square such as 10030^2) is exact in double and narrows to the even one. powf on floats
// rounds twice or loses the last bit and gives another float there.
float Mathf::Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }

float Mathf::Log(float x, float b) { return static_cast<float>(std::log(static_cast<double>(x)) / std::log(static_cast<double>(b))); }

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 c = current - target;
    const Vector3 t = (velocity + c * omega) * dt;
    velocity = (velocity - t * omega) * e;
    Vector3 next = target + (c + t) * e;
    const Vector3 before = target - current;
    const Vector3 after = next - target;
    if (before.x * after.x + before.y * after.y + before.z * after.z > 0) {
        next = target;
        velocity = {0, 0, 0};
    }
    return next;
}

}  // namespace engine
