// Math types with the conventions the game's formulas assume: y up, left-handed, forward +z,
// angles in degrees, Euler angles applied z, then x, then y.
//
// Sections: Mathf helpers, Vector2, Vector3, Vector4, Quaternion, Color, Matrix4x4.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
// Provides the scalar helpers and small value types that the game's formulas are built from. Short
// operations are inline here, and the longer ones are defined in math.cpp. Vectors default to
// zero, rotations and matrices to the identity, and colours to opaque black. Points and directions
// are transformed by multiplying them from the left with a Quaternion or Matrix4x4, and in a chain
// of such products the rightmost factor acts first. Comparing vectors, quaternions or colours with
// == allows a small tolerance, so equal values need not have equal bits.
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Guards divisions against zero rather than against merely small values; Vector3::Project and
// Quaternion::Normalize compare with it.
inline constexpr float kEpsilon = 1.17549435e-38f;

// NaN fails both comparisons and passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// t is clamped, so the result stays between a and b; LerpUnclamped extrapolates instead.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) {
    // Works for a falling range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75. An empty
    // range gives 0 in place of a division by zero.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// Sign of 0 is 1, as the game's formulas expect.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Testing the remaining distance first prevents overshoot. From 5 to 3 with maxDelta 0.5 the
    // test fails and the result is 4.5; a negative maxDelta moves away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
// t − floor(t / L) × L, clamped to [0, L].
inline float Repeat(float t, float length) {
    // floor rounds down for negative input as well, so Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp absorbs rounding at the ends, so length itself can be returned.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// A triangle wave with period 2 * length. With length 3, t = 4 stays 4 after Repeat and gives 3 -
// |4 - 3| = 2, on the way back down.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Shortest signed difference between two angles, in (−180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
// The result is not wrapped: from 350 towards 10 by 5 gives 355, and further steps may pass 360.
// Once within reach, target is returned as given, so the value can jump by a full turn that leaves
// the direction unchanged.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}
// Takes the short way round without wrapping: halfway from 350 to 10 is 360.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand: near 1000 it is about 0.001. Close to zero the
    // fixed term takes over, because a purely relative one would shrink to nothing.
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, kEpsilon * 8.0f);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, so motion starts and stops gently: t = 0.25 becomes
    // -0.03125 + 0.1875 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// floor must come before the cast, which cuts towards zero: -1.5 gives -2 here but -1 from a cast
// alone. The result must fit in an int.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Halves round to the even neighbour.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    // Vectors of length 1e-5 or less give zero, so callers can test the result for "no direction".
    Vector2 normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Multiplies component by component, unlike Dot, which sums the products.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Does not check s; dividing by zero gives infinities or NaN, so callers test the length
    // first, as normalized does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equality within 1e-5 of distance, as the game's comparisons assume.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
// A free function, so that the number may stand on the left.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors shorter than 1e-5.
    Vector3 normalized() const;
    // Explicit because it drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands flips the sign, and parallel inputs give zero. Cross(up, forward) is
    // right, which LookRotation depends on.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Takes its turning limit in radians, unlike the degrees used by Angle and Quaternion.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // normal must be a unit vector.
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, negative when the turn from `from` to `to` about `axis` is
    // counter-clockwise.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Indices are not range-checked: anything other than 0 or 1 selects z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    // Equality within 1e-5 of distance, as the game's comparisons assume.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Use w = 1 for a point and w = 0 for a direction, since w scales a matrix's translation
    // column.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Drops w without dividing by it; MultiplyPoint performs the divide.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
};

struct Quaternion {
    // Half-angle form: x, y, z hold the axis times the sine, and w holds the cosine. The rotation
    // formulas need unit length.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    // The axis may have any length above 1e-5, as it is normalised first.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as it can
    // be. A zero forward gives the identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // The shortest turn taking one direction to the other; the lengths of the inputs do not affect
    // it.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // For unit quaternions this is the cosine of half the angle between them, negative when one is
    // written with the opposite sign.
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    // Negating the vector part inverts a unit quaternion only; call Normalize first if the length
    // may have drifted.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Normalize(Quaternion q);
    // Blends the components and normalises, so it follows the same path as Slerp but not at an
    // even speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation.
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Expects unit quaternions. The sign counts here, whereas Angle ignores it.
    bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
};

struct Color {
    // Channels run from 0 to 1 by convention but are not clamped, so sums and products may leave
    // that range.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static Color Lerp(Color a, Color b, float t);
    // From "rrggbb" or "rrggbbaa", with or without a leading '#'; false when malformed.
    static bool TryParseHtml(const char* text, Color& out);
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 maps the full byte range onto 0..1 exactly at both ends; 128 becomes
        // about 0.502.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the colour channels.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(Color o) const {
        // The tolerance is far below one byte step, 1 / 255 or about 0.0039, so neighbouring byte
        // colours still differ.
        return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f &&
               std::fabs(b - o.b) < 1e-4f && std::fabs(a - o.a) < 1e-4f;
    }
};

// Column-major 4×4 matrix (m[column][row]) acting on column vectors.
struct Matrix4x4 {
    // Starts as the identity, and the builders rely on this by writing only the entries that
    // differ.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Left-handed perspective looking down +z into clip space with depth −1..1; fov in degrees.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);

    // Takes row first, the reverse of the storage order: (0, 3) reads m[3][0], the x translation.
    float operator()(int row, int column) const { return m[column][row]; }
    float& operator()(int row, int column) { return m[column][row]; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Gives an all-zero matrix when no inverse exists.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
    // Skips the divide, so it suits matrices made of moves, turns and scales but not projections.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // Reads the translation column, which is where the matrix sends the origin.
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

}  // namespace engine
