// Sections: Vector2, Vector3, Quaternion, Color, Matrix4x4.
#include "engine/core/math.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Works out the longer formulas for vectors, rotations, colours and matrices. Results depend on
// the arguments alone; the one value carried between calls is the velocity that a caller keeps for
// SmoothDamp. Rotations come from AngleAxis, FromBasis or a cross product, are combined and
// applied by the two quaternion products, and become matrix columns in Matrix4x4::Rotate, which
// TRS then scales and moves. Very short vectors, zero quaternions and singular matrices get fixed
// results in place of a division by zero. The rotation formulas assume unit quaternions and do not
// check for them.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative: at 0.0001 omega is 20000.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 this is 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    // Limits speed by limiting the gap the spring can feel: maxSpeed 10 with smoothTime 0.5 caps
    // it at 5.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Moves the working target to match the clamped gap, so that output equals current when no
    // time has passed.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step passed the real target from either side. Rising from 0 to 10 with output
    // 10.2 compares true with true; falling from 10 to 0 with output -0.1 compares false with
    // false.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // output was just set to originalTarget, so the next call starts with zero velocity either
        // way.
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

// [SECTION] Vector2

Vector2 Vector2::normalized() const {
    float m = magnitude();
    // Dividing by a length of 1e-5 or less would magnify rounding noise into a full-length
    // direction.
    return m > 1e-5f ? *this / m : zero();
}
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // Returning the target itself prevents overshoot. A negative maxDelta moves away from the
    // target and fails the first test, so the second one is what stops zero being divided by zero.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares spares short vectors the square root. (6, 8) with maxLength 5 has 100
    // above 25 and becomes (3, 4).
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

// [SECTION] Vector3

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentMag = current.magnitude();
    float targetMag = target.magnitude();
    // Length and direction change independently, each with its own limit.
    float newMag = Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
    // A vector this short has no usable direction, so the step becomes a straight-line move.
    if (currentMag < 1e-6f || targetMag < 1e-6f)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 from = current / currentMag;
    Vector3 to = target / targetMag;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN.
    float angle = std::acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    if (angle < 1e-6f) return to * newMag;
    // Share of the turn allowed in this call: with 90 degrees left and a limit of pi / 4 it is
    // 0.5.
    float t = std::min(1.0f, maxRadiansDelta / angle);
    Vector3 axis = Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any axis at right angles to `from`.
        axis = Cross(from, std::fabs(from.y) < 0.99f ? Vector3::up() : Vector3::right());
    }
    // angle is in radians while AngleAxis takes degrees.
    Quaternion turn = Quaternion::AngleAxis(angle * t * Mathf::kRad2Deg, axis.normalized());
    return (turn * from) * newMag;
}
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::kEpsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) is 6
    // / 4 times the normal, giving (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}
// normal must have unit length, as its length is not divided out. (1, -1, 0) against (0, 1, 0) has
// dot -1 and becomes (1, 1, 0).
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::kRad2Deg;
}
// The sign tells whether axis lies on the same side as Cross(from, to): forward to right about up
// gives +90. A zero dot counts as positive, so exactly opposite vectors give +180.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// [SECTION] Quaternion

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A rotation quaternion stores half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    float half = degrees * Mathf::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// The rightmost factor acts first, so the order of this product fixes the z, x, y order.
// eulerAngles is derived from the same order and must change with it.
Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
           AngleAxis(z, Vector3::forward());
}

namespace {
// Rotation from an orthonormal basis given as the matrix columns.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
    // The trace equals 4w² - 1, so a positive one means w is large enough to divide by. The other
    // branches solve first for the component with the largest diagonal entry, which keeps s away
    // from zero.
    float trace = c0.x + c1.y + c2.z;
    Quaternion q;
    if (trace > 0.0f) {
        // s is four times the component solved for. The identity has trace 3, so s = 4 and w = 1.
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q.w = 0.25f * s;
        q.x = (c1.z - c2.y) / s;
        q.y = (c2.x - c0.z) / s;
        q.z = (c0.y - c1.x) / s;
    } else if (c0.x > c1.y && c0.x > c2.z) {
        float s = std::sqrt(1.0f + c0.x - c1.y - c2.z) * 2.0f;
        q.w = (c1.z - c2.y) / s;
        q.x = 0.25f * s;
        q.y = (c1.x + c0.y) / s;
        q.z = (c2.x + c0.z) / s;
    } else if (c1.y > c2.z) {
        // A half turn about y has diagonal (-1, 1, -1), which lands here with s = 4 and y = 1.
        float s = std::sqrt(1.0f + c1.y - c0.x - c2.z) * 2.0f;
        q.w = (c2.x - c0.z) / s;
        q.x = (c1.x + c0.y) / s;
        q.y = 0.25f * s;
        q.z = (c2.y + c1.z) / s;
    } else {
        float s = std::sqrt(1.0f + c2.z - c0.x - c1.y) * 2.0f;
        q.w = (c0.y - c1.x) / s;
        q.x = (c2.x + c0.z) / s;
        q.y = (c2.y + c1.z) / s;
        q.z = 0.25f * s;
    }
    return Quaternion::Normalize(q);
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and is then lifted to 270.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which is outside the range.
    return r >= 360.0f ? 0.0f : r;
}
}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity();
    // In this frame up cross forward is right. The product is zero when up is parallel to z or is
    // itself zero.
    Vector3 x = Vector3::Cross(up, z).normalized();
    if (x.sqrMagnitude() == 0.0f) {
        // Forward parallel to up: any right vector will do; keep it stable.
        x = Vector3::Cross(std::fabs(z.y) < 0.99f ? Vector3::up() : Vector3::forward(), z)
                .normalized();
        if (x.sqrMagnitude() == 0.0f) x = Vector3::right();
    }
    // Built from z and x, so the given up need not be at right angles to forward. Those two are
    // perpendicular unit vectors, so y already has unit length.
    Vector3 y = Vector3::Cross(z, x);
    return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite vectors the cross product and 1 + d both vanish, leaving no axis. Any axis
    // perpendicular to a gives the half turn; up takes over when a lies along right.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // This vector is parallel to the half-angle quaternion, so normalising replaces the
    // trigonometry. At 90 degrees c has length 1 and d is 0, so w becomes 0.707. A zero input
    // vector ends as the identity.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the factor 2. Rotations closer than about
    // 0.16 degrees report exactly 0, and RotateTowards then snaps to its goal.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < Mathf::kEpsilon) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b on a negative dot takes the shorter way round, because b and -b are the same
    // rotation.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                      a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// t above 1 carries on past b, and a negative t goes back beyond a.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal rotations bring sin(theta) close to zero in the divisions below, so they use a
    // normalised straight blend.
    if (d > 0.9995f) {
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t});
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    // These weights keep the turning rate constant. With theta 60 degrees and t = 0.5 both are 0.5
    // / 0.866, about 0.577.
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Matrix elements of R = Ry · Rx · Rz that the three angles can be read from.
    float xx = x * x, yy = y * y, zz = z * z;
    float r02 = 2.0f * (x * z + w * y);
    // Row 1, column 2, counted from zero. It equals -sin(x), so it alone gives x and shows how
    // close the pose is to a pole.
    float r12 = 2.0f * (y * z - w * x);
    float r22 = 1.0f - 2.0f * (xx + yy);
    float r10 = 2.0f * (x * y + w * z);
    float r11 = 1.0f - 2.0f * (xx + zz);
    float r00 = 1.0f - 2.0f * (yy + zz);
    float r20 = 2.0f * (x * z - w * y);
    float ex, ey, ez;
    if (std::fabs(r12) < 0.999999f) {
        ex = std::asin(Mathf::Clamp(-r12, -1.0f, 1.0f));
        // Both arguments share the factor cos(x), which is positive here and cancels out.
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        ex = r12 < 0.0f ? Mathf::kPi * 0.5f : -Mathf::kPi * 0.5f;
        ey = std::atan2(-r20, r00);
        ez = 0.0f;
    }
    // asin yields -90 to 90, so x comes out in [0, 90] or [270, 360): a pitch of -30 reads as 330.
    return {Wrap360(ex * Mathf::kRad2Deg), Wrap360(ey * Mathf::kRad2Deg),
            Wrap360(ez * Mathf::kRad2Deg)};
}

// Applies o first, then this rotation.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) for a unit quaternion, but needs just two cross products.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

// [SECTION] Color

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// out is written only after the entire text has parsed, so a failed call leaves the caller's
// colour as it was.
bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = text[j];
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) return false;
            // Two digits build one byte: "80" is 8 * 16 + 0 = 128.
            value = value * 16 + digit;
        }
        bytes[i / 2] = static_cast<uint8_t>(value);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

// [SECTION] Matrix4x4

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    // A new matrix starts as the identity, so filling the last column is enough.
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 r;
    // The columns of a rotation matrix are the rotated unit axes.
    Vector3 c0 = q * Vector3::right(), c1 = q * Vector3::up(), c2 = q * Vector3::forward();
    r.m[0][0] = c0.x, r.m[0][1] = c0.y, r.m[0][2] = c0.z;
    r.m[1][0] = c1.x, r.m[1][1] = c1.y, r.m[1][2] = c1.z;
    r.m[2][0] = c2.x, r.m[2][1] = c2.y, r.m[2][2] = c2.z;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Equals Translate * Rotate * Scale without the two products: a point is scaled, then turned, then
// moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // scale.x stretches the x column. Scaling rows instead would act after the rotation.
        r.m[0][row] *= scale.x;
        r.m[1][row] *= scale.y;
        r.m[2][row] *= scale.z;
    }
    r.m[3][0] = position.x;
    r.m[3][1] = position.y;
    r.m[3][2] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float zNear, float zFar) {
    Matrix4x4 r;
    // Cotangent of half the vertical angle: 90 degrees gives 1, and an aspect of 2 then gives an x
    // factor of 0.5.
    float f = 1.0f / std::tan(fovY * Mathf::kDeg2Rad * 0.5f);
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // Works with m[3][2] to send zNear to -1 and zFar to 1 after the divide. For planes 1 and 3
    // the terms are 2 and -3, so z = 1 gives -1 / 1 and z = 3 gives 3 / 3.
    r.m[2][2] = (zFar + zNear) / (zFar - zNear);
    // Copies z into w, so the later divide shrinks distant points.
    r.m[2][3] = 1.0f;
    r.m[3][2] = -2.0f * zFar * zNear / (zFar - zNear);
    // Clears the identity's 1; otherwise w would be z + 1.
    r.m[3][3] = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r;
    // Works with m[3][0] to map left..right to -1..1: for 0 and 10, x is scaled by 0.2 and shifted
    // by -1. The bounds of a pair must differ.
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = 2.0f / (zFar - zNear);
    r.m[3][0] = -(right + left) / (right - left);
    r.m[3][1] = -(top + bottom) / (top - bottom);
    r.m[3][2] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            // Row of this matrix times column of o, so the product applies o first.
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[c][row] = m[row][c];
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Flat view of the columns: a[column * 4 + row].
    const float* a = &m[0][0];
    float inv[16];
    // inv collects the adjugate, the transposed table of signed 3x3 cofactors; dividing it by the
    // determinant gives the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A singular matrix yields all zeros. The limit is absolute: a uniform scale of 1e-7 has
    // determinant 1e-21 and counts as singular.
    if (std::fabs(det) < 1e-20f) {
        std::memset(r.m, 0, sizeof(r.m));
        return r;
    }
    float invDet = 1.0f / det;
    float* out = &r.m[0][0];
    for (int i = 0; i < 16; ++i) out[i] = inv[i] * invDet;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // A w of 0 has no finite image, and the result is then the zero vector.
    float w = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    return {r.x * w, r.y * w, r.z * w};
}

// Agrees with MultiplyPoint only when the bottom row is (0, 0, 0, 1), as in TRS results but not in
// Perspective ones.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation column, as suits directions. Rotation and scale still apply, so the
// length can change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

}  // namespace engine
