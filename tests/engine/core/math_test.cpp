/*
 * Checks the vector, rotation, matrix and colour helpers against values worked out by hand.
 * Together the cases fix the conventions other code relies on: +z is forward, +y is up, positive
 * yaw turns forward to the right, and Euler angles are applied in the order z, x, y. Angles are in
 * degrees except for the step of Vector3::RotateTowards. Zero vectors and out-of-range factors
 * have defined results, which are checked as well.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::DeltaAngle;
using engine::Mathf::Repeat;

namespace {
// Compares each component by itself; conversions that lose more precision pass a wider tolerance.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Math, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},  // yaw 90: +z to +x
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},   // pitch 90: nose down
        {{0, 0, 90}, Vector3::right(), Vector3::up()},       // roll 90
        {{90, 90, 0}, Vector3::up(), Vector3::right()},      // x is applied before y
        {{0, 90, 90}, Vector3::right(), Vector3::up()},      // z is applied before y
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        // For (90, 90, 0) and up: the pitch takes up to forward, then the yaw takes forward to
        // right. The other order would leave the vector at forward.
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Math, EulerAnglesRoundTrip) {
    Vector3 cases[] = {{30, 45, 60}, {0, 0, 0},   {10, 350, 200},
                       {-30, 0, 0},  {89, 12, 5}, {0, 180, 0}};
    // Angles come back between 0 and 360, so -30 is expected as 330.
    Vector3 expected[] = {{30, 45, 60}, {0, 0, 0},   {10, 350, 200},
                          {330, 0, 0},  {89, 12, 5}, {0, 180, 0}};
    for (int i = 0; i < 6; ++i) {
        Vector3 e = Quaternion::Euler(cases[i]).eulerAngles();
        ExpectNear(e, expected[i], 2e-2f);
        // Different angles can describe the same rotation, so the rotations are compared too.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(e), Quaternion::Euler(cases[i])), 0, 1e-2f);
    }
    // Straight down: y and z share an axis; the rotation survives the round trip.
    Quaternion down = Quaternion::Euler(90, 30, 20);
    // At a pitch of 90 only the combination of y and z is fixed, so the angles may come back as
    // another pair and only the rotation is compared.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(down.eulerAngles()), down), 0, 0.1f);
}

TEST(Math, LookRotationAndAnglesBetweenRotations) {
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)),
        0, 1e-3f);
    // The direction need not have unit length.
    EXPECT_NEAR(Quaternion::LookRotation({0, 0, -5}).eulerAngles().y, 180, 1e-3f);
    ExpectNear(Quaternion::LookRotation({1, 1, 0}) * Vector3::forward(),
               Vector3(1, 1, 0).normalized());
    // Looking straight up runs along the default up axis and still has to give a valid rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    // No direction at all gives the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());

    Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), yaw90), 90, 1e-3f);
    // Of the 90 degrees between the two, at most 30 may be turned.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(),
                                  Quaternion::RotateTowards(Quaternion::identity(), yaw90, 30)),
                30, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(Quaternion::identity(), yaw90, 0.5f),
                                  Quaternion::Euler(0, 45, 0)),
                0, 1e-3f);
    // A factor of 1.5 counts as 1, so the result stops at the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(Quaternion::identity(), yaw90, 1.5f), yaw90), 0,
                1e-3f)
        << "clamped";
    EXPECT_TRUE(yaw90 * Quaternion::Inverse(yaw90) == Quaternion::identity());
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(),
               Vector3::up());
}

TEST(Math, VectorAnglesAndProjections) {
    // Seen around +y, forward to right counts as positive, matching positive yaw.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
    // A zero vector has no direction; the angle is defined as 0 instead of becoming NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::zero()), 0);
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up()), {1, 0, 3});
    // Vectors this short count as zero instead of being scaled up to full length.
    ExpectNear(Vector3(0, 0, 1e-6f).normalized(), Vector3::zero());
    // The step is in radians: pi/4 is half of the right angle, which gives the diagonal. The last
    // argument limits the change in length; with 0 the result keeps length 1 although the target
    // has 2.
    ExpectNear(
        Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2, engine::Mathf::kPi / 4, 0),
        Vector3(1, 0, 1).normalized());
    // 10 - 350 is -340, and a full turn more gives 20, the short way round.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Repeat(-30, 360), 330);
    // Zero counts as positive here, so the result is never 0 for it.
    EXPECT_FLOAT_EQ(engine::Mathf::Sign(0), 1);
}

TEST(Math, MatricesTransformPointsAndDirections) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then
    // (3, 2, 3).
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    // A direction takes scale and rotation but not the translation.
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(m.inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
    // The projection puts the near plane at depth −1 and the far plane at +1.
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1, 1e-3f);
    // The 60 degrees are the full vertical angle, so at depth 10 the upper edge lies at tan(30°) *
    // 10, about 5.77, and maps to y = 1.
    EXPECT_NEAR(p.MultiplyPoint({0, std::tan(30 * engine::Mathf::kDeg2Rad) * 10, 10}).y, 1, 1e-4f);
}

TEST(Math, ColoursParseFromHtml) {
    engine::Color c;
    ASSERT_TRUE(engine::Color::TryParseHtml("#FFE4B5", c));
    EXPECT_TRUE(c == engine::Color::FromBytes(0xFF, 0xE4, 0xB5));
    // The leading # is optional, and a fourth pair of digits is alpha: hexadecimal 80 is 128.
    EXPECT_TRUE(engine::Color::TryParseHtml("48373780", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
    // Five digits match neither accepted length.
    EXPECT_FALSE(engine::Color::TryParseHtml("#12345", c));
    EXPECT_FALSE(engine::Color::TryParseHtml("#zz0000", c));
}
}  // namespace
