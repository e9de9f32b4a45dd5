/*
 * Checks the small helpers for angles, geometry, random picks, number formatting, lists and
 * component search against worked values. Most are pure functions, so inputs and expected results
 * stand side by side. The random ones draw from the engine's shared generator, which is seeded
 * first so that every run sees the same sequence. The component and transform searches need real
 * objects and build a short-lived world for them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/app/ComponentEx.h"
#include "game/app/IListExt.h"
#include "game/app/IntEx.h"
#include "game/app/MathEx.h"
#include "game/app/RandomEx.h"
#include "game/app/ResourceDefs.h"
#include "game/app/Vector3Ex.h"

using engine::Quaternion;
using engine::Vector3;
using namespace varnholt;

namespace {
TEST(MathEx, AnglesFollowTheirFormulas) {
    // 360 itself is kept, while 720 comes out as 0, so a full turn is not always folded to zero.
    EXPECT_FLOAT_EQ(MathEx::Wrap360(360), 360);
    EXPECT_FLOAT_EQ(MathEx::Wrap360(720), 0);
    EXPECT_FLOAT_EQ(MathEx::Wrap360(-30), 330);
    EXPECT_FLOAT_EQ(MathEx::Wrap(370, 0, 360), 10);
    // The range is 360 wide, so -190 is moved up by one width to 170.
    EXPECT_FLOAT_EQ(MathEx::Wrap(-190, -180, 180), 170);

    // A minimum above the maximum means an arc through zero: 350 to 20 is 30 degrees wide and
    // holds 355 and 10, but not 180.
    EXPECT_TRUE(MathEx::IsAngleBetween(10, 350, 20));
    EXPECT_FALSE(MathEx::IsAngleBetween(20, 350, 20)) << "exclusive";
    EXPECT_TRUE(MathEx::IsAngleBetween(355, 350, 20));
    EXPECT_FALSE(MathEx::IsAngleBetween(180, 350, 20));
    EXPECT_TRUE(MathEx::IsAngleBetween(45, 0, 90));

    // In a plain range, anything above the maximum gives the maximum, so 300 becomes 90 although 0
    // is nearer around the circle. In an arc through zero the nearer end is chosen: 200 is 70 from
    // 270 and 110 from 90, so it becomes 270. Negative input is wrapped first, which makes -20
    // into 340.
    struct {
        float angle, min, max, expected;
    } clamps[] = {
        {200, 0, 90, 90},   {300, 0, 90, 90},  {45, 0, 90, 45},     {200, 270, 90, 270},
        {120, 270, 90, 90}, {10, 270, 90, 10}, {-20, 270, 90, 340},
    };
    for (auto& c : clamps)
        EXPECT_FLOAT_EQ(MathEx::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;

    // The angle is measured from the second argument's axis towards the first and is given as 0 to
    // 360, so (-1, 0) is 270 and not -90.
    EXPECT_FLOAT_EQ(MathEx::Angle(1, 0), 90);
    EXPECT_FLOAT_EQ(MathEx::Angle(-1, 0), 270);
    EXPECT_FLOAT_EQ(MathEx::Angle(0, 1), 0);
    // Only values above 180 have 360 taken off: 181 becomes -179, while 180 stays.
    EXPECT_TRUE(MathEx::GetRelativeAngles({350, 180, 181}) == Vector3(-10, 180, -179));
}

TEST(MathEx, ProjectionsOntoLinesAndPlanes) {
    Vector3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_TRUE(MathEx::ClosestPositionOnLine(a, b, {-5, 0, 3}) == a) << "behind vA";
    EXPECT_TRUE(MathEx::ClosestPositionOnLine(a, b, {15, 0, 3}) == b) << "beyond vB";
    EXPECT_TRUE(MathEx::ClosestPositionOnLine(a, b, {4, 0, 3}) == Vector3(4, 0, 0));
    // A line of no length has no direction to project on, so its start is returned instead of
    // dividing by zero.
    EXPECT_TRUE(Vector3Ex::PositionOnLine({3, 3, 3}, a, a) == a) << "degenerate line";
    EXPECT_FLOAT_EQ(Vector3Ex::DistanceOnLine({4, 0, 9}, a, b), 4);
    EXPECT_TRUE(MathEx::ProjectVectorOnPlane(Vector3::up(), {1, 5, 2}) == Vector3(1, 0, 2));
    // The line through lineEnd at right angles to the segment, horizontally.
    EXPECT_TRUE(MathEx::ProjectPointOnPerpendicularLine(a, {0, 0, 10}, {3, 7, 2}) ==
                Vector3(3, 0, 10));
    // The height difference of 7 is ignored, leaving a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(MathEx::HorizontalDistance({0, 5, 0}, {3, -2, 4}), 5);
    EXPECT_TRUE(MathEx::Clamp({5, -5, 0}, {0, 0, 1}, {1, 1, 2}) == Vector3(1, 0, 1));
    EXPECT_FLOAT_EQ(Vector3Ex::SignedAngle360(Vector3::forward(), Vector3::left(), Vector3::up()),
                    270);
    // The offset from the pivot is (0, 0, 1); a quarter turn about the vertical makes it (1, 0,
    // 0), and adding the pivot back gives (2, 0, 0).
    EXPECT_TRUE(Vector3Ex::RotateAroundPivot({1, 0, 1}, {1, 0, 0}, {0, 90, 0}) == Vector3(2, 0, 0));
    EXPECT_TRUE(
        QuaternionEx::Approximately(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 14, 0), 5));
    EXPECT_FALSE(
        QuaternionEx::Approximately(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 16, 0), 5));
}

TEST(RandomEx, ArcsThroughZeroStayOnTheArc) {
    engine::Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        // This arc passes through zero, so a result may lie in either part, but never between 60
        // and 300.
        float a = RandomEx::Angle(300, 60);
        ASSERT_TRUE((a >= 300 && a < 360) || (a >= 0 && a <= 60)) << a;
        float b = RandomEx::Angle(10, 20);
        ASSERT_TRUE(b >= 10 && b <= 20) << b;
    }
    float d = MathEx::GetRandomPositionAtDistance(4).magnitude();
    EXPECT_NEAR(d, 4, 1e-4f);
}

TEST(IntEx, LettersOrdinalsLoopsAndThousands) {
    // The letters count like spreadsheet columns, with no zero digit. One and two letters cover 26
    // + 676 = 702 values, 0 to 701, so 702 is the first with three. Negative numbers give an empty
    // string.
    struct {
        int value;
        const char* letters;
    } letters[] = {{-1, ""},   {0, "A"},    {25, "Z"},   {26, "AA"},
                   {27, "AB"}, {701, "ZZ"}, {702, "AAA"}};
    for (auto& c : letters) EXPECT_EQ(IntEx::ToLetterString(c.value), c.letters) << c.value;
    // Numbers ending in 11, 12 or 13 take "th" whatever their last digit, which is why 111 and 112
    // are listed beside 21 and 103.
    struct {
        int value;
        const char* text;
    } ordinals[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                    {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},
                    {22, "22nd"}, {103, "103rd"}, {111, "111th"}, {112, "112th"}};
    for (auto& c : ordinals) EXPECT_EQ(IntEx::ToOrdinalString(c.value), c.text);
    // The step is added and the sum wrapped into 0 to 4, also from below: 0 - 1 gives 4, 4 + 3 = 7
    // gives 2, and -7 gives 3.
    EXPECT_EQ(IntEx::Loop(0, -1, 5), 4);
    EXPECT_EQ(IntEx::Loop(4, 3, 5), 2);
    EXPECT_EQ(IntEx::Loop(-7, 0, 5), 3);
    EXPECT_EQ(IntEx::SeparateIntoThousands(12345), "12,345");
    EXPECT_EQ(ResourceDefs::GetSizePathName(static_cast<eSize>(0)), "");
    EXPECT_EQ(ResourceDefs::GetSizePathName(static_cast<eSize>(4)), "");
    EXPECT_EQ(ResourceDefs::GetSizePathName(eSize::Medium), "Medium");
    EXPECT_EQ(ResourceDefs::GetIconResourceActivatedAppend(false), "Deactive");
}

TEST(IListExt, PicksAndSetOperations) {
    engine::Random::InitState(11);
    std::vector<int> empty;
    EXPECT_FALSE(IListExt::PickRandom(empty).has_value());
    EXPECT_FALSE(IListExt::PickRandom<int>(nullptr).has_value());
    std::vector<int> list{1, 2, 3, 2, 4};
    // The exclusions leave 4 as the only candidate, so each of the 200 draws must return it.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(IListExt::PickRandom(list, {1, 2, 3}), 4);
    std::vector<int> unique = {5};
    IListExt::AddUnique(unique, list);
    // Existing entries stay in front, new ones follow in their first order, and the second 2 is
    // dropped.
    EXPECT_EQ(unique, (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(IListExt::GetUniqueOnly(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(IListExt::RemoveSharedElements(list, {2, 9}), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(IListExt::ContainsSharedElements(list, {9, 4}));
    EXPECT_FALSE(IListExt::ContainsSharedElements(list, {9}));
    std::vector<int> shuffled = list;
    IListExt::Shuffle(shuffled);
    // Multisets compare the contents with their duplicates but not the order, so a shuffle that
    // happens to change nothing passes as well.
    std::multiset<int> a(list.begin(), list.end()), b(shuffled.begin(), shuffled.end());
    EXPECT_EQ(a, b);
}

class Tag : public engine::Component {};

TEST(ComponentEx, ParentSearchSkipsSwitchedOffLevels) {
    engine::World world;
    engine::GameObject* top = world.CreateGameObject("top");
    engine::GameObject* middle = world.CreateGameObject("middle", &top->transform());
    engine::GameObject* self = world.CreateGameObject("self", &middle->transform());
    Tag* topTag = top->AddComponent<Tag>();
    Tag* middleTag = middle->AddComponent<Tag>();
    Tag* selfTag = self->AddComponent<Tag>();
    // The first flag admits switched-off objects and the second starts the search at the parent
    // instead of the object itself.
    EXPECT_EQ(ComponentEx::GetComponentInParent<Tag>(*selfTag, false, false), selfTag);
    EXPECT_EQ(ComponentEx::GetComponentInParent<Tag>(*selfTag, false, true), middleTag);
    middle->SetActive(false);
    // With middle switched off the search does not stop there but goes on to top; the next line
    // admits inactive objects and finds middle again.
    EXPECT_EQ(ComponentEx::GetComponentInParent<Tag>(*selfTag, false, true), topTag);
    EXPECT_EQ(ComponentEx::GetComponentInParent<Tag>(*selfTag, true, true), middleTag);
    EXPECT_EQ(ComponentEx::GetComponentInParent<Tag>(*topTag, false, true), nullptr);
}

TEST(IListExt, ClosestTransformPrefersTheEarliestOfEquals) {
    engine::World world;
    auto at = [&](Vector3 p) {
        engine::Transform* t = &world.CreateGameObject("t")->transform();
        t->SetPosition(p);
        return t;
    };
    // The second and third are both 3 away from the origin, so the first check is a tie that the
    // earlier entry must win.
    std::vector<engine::Transform*> ts{at({10, 0, 0}), at({-3, 0, 0}), at({3, 0, 0})};
    engine::Transform* target = at({0, 0, 0});
    EXPECT_EQ(IListExt::GetClosest(ts, *target), ts[1]);
    target->SetPosition({9, 0, 0});
    EXPECT_EQ(IListExt::GetClosest(ts, *target), ts[0]);
    EXPECT_EQ(IListExt::GetClosest({}, *target), nullptr);
}
}  // namespace
