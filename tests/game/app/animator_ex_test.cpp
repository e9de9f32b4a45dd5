/*
 * Drives an Animator through the wrapper component on the same object and records each change
 * event, so both the stored value and the notifications are checked.
 */
#include "game/app/AnimatorEx.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {
TEST(AnimatorEx, TheWrapperSetsTheBoolsOfItsObjectsAnimator) {
    engine::World world;
    engine::GameObject* ship = world.CreateGameObject("ship");
    auto* animator = ship->AddComponent<engine::Animator>();
    std::vector<std::string> changes;
    animator->parameterChangedEvent.Subscribe([&](const std::string& n) { changes.push_back(n); });

    auto* wrapper = ship->AddComponent<varnholt::AnimatorParameterWrapper>();
    wrapper->SetBoolTrue("Sails");
    // Setting a value that is already set raises no event: three calls leave two entries in
    // changes.
    wrapper->SetBoolTrue("Sails");
    EXPECT_TRUE(animator->GetBool("Sails"));
    wrapper->SetBoolFalse("Sails");
    EXPECT_FALSE(animator->GetBool("Sails"));
    EXPECT_EQ(changes, (std::vector<std::string>{"Sails", "Sails"}));
}
}  // namespace
