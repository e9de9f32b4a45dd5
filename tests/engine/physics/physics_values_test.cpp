// Physics values as definition tables and files write them: enumerations, layers, masks and
// constraints by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/json_reader.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_reflection.h"

namespace {
using namespace engine;

// The defaults of the enumerations and constraints differ from the values ReadByName first reads,
// so a member the reader skipped would be noticed.
struct AttackInfo {
    ForceMode push = ForceMode::Force;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    NavMeshPathStatus wanted = NavMeshPathStatus::PathInvalid;
    PhysicsLayer layer;
    LayerMask hitMask;
    RigidbodyConstraints freeze = kConstraintsNone;
    // The names given here are the keys in the JSON text and the member names in error paths.
    static void Reflect(Reflector<AttackInfo>& r) {
        r.Name("AttackInfo")
            .Field("push", &AttackInfo::push)
            .Field("triggers", &AttackInfo::triggers)
            .Field("wanted", &AttackInfo::wanted)
            .Field("layer", &AttackInfo::layer)
            .Field("hitMask", &AttackInfo::hitMask)
            .Field("freeze", &AttackInfo::freeze);
    }
};

class PhysicsValues : public ::testing::Test {
protected:
    // The names must exist before any text is read, since the reader resolves layer names against
    // this table. It is reset first so that names left by other tests do not matter.
    PhysicsValues() {
        PhysicsLayers::ResetNames();
        target = PhysicsLayers::GetOrAddLayer("Target");
        land = PhysicsLayers::GetOrAddLayer("Land");
    }
    // The table outlives the fixture, so the added names are removed again for later tests.
    ~PhysicsValues() override { PhysicsLayers::ResetNames(); }
    int target = -1, land = -1;
};

TEST_F(PhysicsValues, ReadByName) {
    AttackInfo info;
    std::string error;
    ASSERT_TRUE(ReadJson(R"({"push": "VelocityChange", "triggers": "Collide",
                             "wanted": "PathPartial", "layer": "Target",
                             "hitMask": ["Target", "Land", "Water"],
                             "freeze": ["FreezePositionY", "FreezeRotation"]})",
                         "AttackInfo.json", info, &error))
        << error;
    EXPECT_EQ(info.push, ForceMode::VelocityChange);
    EXPECT_EQ(info.triggers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(info.wanted, NavMeshPathStatus::PathPartial);
    EXPECT_EQ(info.layer.index, target);
    // "Water" was not added by the fixture, yet it resolves to bit 4, so it is one of the names
    // present after a reset.
    EXPECT_EQ(info.hitMask.bits, (1u << target) | (1u << land) | (1u << 4));
    EXPECT_TRUE(info.hitMask.Contains(land));
    EXPECT_FALSE(info.hitMask.Contains(0));
    EXPECT_EQ(info.freeze, kFreezePositionY | kFreezeRotation);

    // Read into the same object on purpose: an empty array has to clear the earlier mask rather
    // than leave it. Constraints may also be a single name instead of an array.
    ASSERT_TRUE(ReadJson(R"({"hitMask": [], "freeze": "FreezeAll", "layer": "Default"})",
                         "AttackInfo.json", info, &error));
    EXPECT_EQ(info.hitMask.bits, 0u);
    EXPECT_EQ(info.freeze, kFreezeAll);
    EXPECT_EQ(info.layer.index, 0);
}

struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* text;
    // The expected message without the file name, which the test puts in front.
    const char* fault;
};

class PhysicsValueFaults : public PhysicsValues, public ::testing::WithParamInterface<FaultCase> {};

// Compares the whole message: file, path to the faulty value, then the reason. Paths into arrays
// count from 0, so the second layer of a mask is "/hitMask/1".
TEST_P(PhysicsValueFaults, NameTheMemberAndWhy) {
    AttackInfo info;
    std::string error;
    EXPECT_FALSE(ReadJson(GetParam().text, "AttackInfo.json", info, &error));
    EXPECT_EQ(error, std::string("AttackInfo.json: ") + GetParam().fault);
}

// Modes and layers refuse numbers outright. Constraints accept a whole number in principle, so 1
// fails for its bits and 2.5 for its fraction, each with its own message.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsValueFaults,
    ::testing::Values(
        FaultCase{"UnknownMode", R"({"push": "Shove"})",
                  "/push: unknown enumeration value 'Shove'"},
        FaultCase{"ModeAsNumber", R"({"push": 2})", "/push: expected enumeration name, got number"},
        FaultCase{"UnknownLayer", R"({"layer": "Targte"})", "/layer: unknown layer 'Targte'"},
        FaultCase{"LayerAsNumber", R"({"layer": 8})", "/layer: expected layer name, got number"},
        FaultCase{"UnknownLayerInMask", R"({"hitMask": ["Land", "Sky"]})",
                  "/hitMask/1: unknown layer 'Sky'"},
        FaultCase{"MaskAsName", R"({"hitMask": "Land"})",
                  "/hitMask: expected array of layer names, got string"},
        FaultCase{"ConstraintBitsOutside", R"({"freeze": 1})", "/freeze: not a set of constraints"},
        FaultCase{"ConstraintFraction", R"({"freeze": 2.5})",
                  "/freeze: expected an integer, got 2.500000"},
        FaultCase{"ConstraintObject", R"({"freeze": {}})",
                  "/freeze: expected constraint names, got object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
