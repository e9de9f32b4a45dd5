/*
 * Hangs a tilting model with a rudder and a propeller beneath the fixture's ship, sails it
 * straight ahead, then puts it into a hard turn. The angles are read twice after the stick moves:
 * early, while the turn shows, and four seconds later, when the heel must be gone.
 */
#include <gtest/gtest.h>

#include "movement_fixture.h"

namespace movement_test {
namespace {

TEST_F(MovementTest, RudderHeelAndPropellerFollowATurnUnderWay) {
    engine::GameObject* parts = Build(R"({ "objects": [ { "id": "model", "components": [
        { "type": "WorldUnitBaseMovementVesselTilter" } ], "children": [
        { "id": "rudder", "components": [ { "type": "WorldUnitBaseMovementRudderAligner",
                                            "localizeAgainstParent": "model" } ] },
        { "id": "propeller", "components": [
            { "type": "WorldUnitBaseMovementPropellerTurner" } ] } ] } ] })",
                                      &ship->transform());
    engine::Transform& rudder = *parts->transform().GetChild(0);
    engine::Transform& propeller = *parts->transform().GetChild(1);
    player->SetActive(true);
    Stick(0, 1);
    Seconds(3);
    EXPECT_NEAR(Yaw(rudder.localRotation()), 0, 1);
    Vector3 propellerBefore = propeller.localEulerAngles();
    Stick(1, 0);  // hard to starboard
    Frames(15);
    EXPECT_GT(Yaw(rudder.localRotation()), 10) << "the rudder shows the turn";
    // Euler angles may read 0 to 360, so DeltaAngle turns them into a signed heel: 350 becomes
    // -10, which passes the check below.
    float heel = engine::Mathf::DeltaAngle(0, parts->transform().localEulerAngles().z);
    EXPECT_LT(heel, -3) << "heels out of a turn to starboard";
    EXPECT_NE(propeller.localEulerAngles().z, propellerBefore.z);
    Seconds(4);
    heel = engine::Mathf::DeltaAngle(0, parts->transform().localEulerAngles().z);
    EXPECT_NEAR(heel, 0, 0.5f) << "upright again on a steady heading";
}

}  // namespace
}  // namespace movement_test
