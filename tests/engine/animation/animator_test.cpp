/*
 * Checks that the animator raises its change event, carrying the parameter's name, only when a
 * value really changes, and that a trigger is used up by the first read.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {
TEST(Animator, ParametersNotifyOnlyRealChanges) {
    engine::World world;
    engine::GameObject* ship = world.CreateGameObject("ship");
    auto* animator = ship->AddComponent<engine::Animator>();
    std::vector<std::string> changes;
    animator->parameterChangedEvent.Subscribe([&](const std::string& n) { changes.push_back(n); });

    animator->SetBool("Sails", true);
    animator->SetBool("Sails", true);
    EXPECT_TRUE(animator->GetBool("Sails"));
    animator->SetBool("Sails", false);
    EXPECT_FALSE(animator->GetBool("Sails"));
    animator->SetFloat("MovementSpeed", 0.5f);
    animator->SetFloat("MovementSpeed", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Unknown"), 0.0f);
    animator->SetTrigger("Fire");
    EXPECT_TRUE(animator->ConsumeTrigger("Fire"));
    EXPECT_FALSE(animator->ConsumeTrigger("Fire"));
    // Six setter calls leave four entries: the repeated SetBool and SetFloat add none. Reading the
    // unknown parameter and consuming the trigger add none either.
    EXPECT_EQ(changes, (std::vector<std::string>{"Sails", "Sails", "MovementSpeed", "Fire"}));
}
}  // namespace
