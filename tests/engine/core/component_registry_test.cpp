/*
 * Checks the per-type lists a world keeps of its components: who is in them, in which order, and
 * when they change. Switching a component or an object above it on or off updates the list at
 * once, while destruction reaches it only at the end of a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/registered_component.h"

using engine::GameObject;
using engine::World;

namespace {
class Listed : public engine::RegisteredComponent<Listed> {};
class AlsoListed : public engine::RegisteredComponent<AlsoListed> {};

TEST(ComponentRegistry, HoldsTheEnabledActiveComponentsInTheOrderTheyWereEnabled) {
    World world;
    // A reference, not a copy, so each later check sees the list as it stands then.
    const auto& listed = world.registry<Listed>().all();
    GameObject* parent = world.CreateGameObject("parent");
    auto* a = parent->AddComponent<Listed>();
    auto* b = world.CreateGameObject("child", &parent->transform())->AddComponent<Listed>();
    auto* c = world.CreateGameObject("other")->AddComponent<Listed>();
    world.CreateGameObject("unrelated")->AddComponent<AlsoListed>();
    EXPECT_EQ(listed, (std::vector<Listed*>{a, b, c}));
    EXPECT_EQ(world.registry<AlsoListed>().all().size(), 1u);

    a->SetEnabled(false);
    EXPECT_EQ(listed, (std::vector<Listed*>{b, c}));
    a->SetEnabled(true);
    // Enabling again joins at the end; the old place is not kept.
    EXPECT_EQ(listed, (std::vector<Listed*>{b, c, a}));

    parent->SetActive(false);  // takes its child along
    EXPECT_EQ(listed, (std::vector<Listed*>{c}));
    parent->SetActive(true);
    // Only the count is checked, leaving open the order in which parent and child rejoin.
    EXPECT_EQ(listed.size(), 3u);

    world.Destroy(c->gameObject());
    EXPECT_EQ(listed.size(), 3u);  // destruction waits for the end of the frame
    world.Step(0.02f);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), c), 0);
    EXPECT_EQ(listed.size(), 2u);
}

TEST(ComponentRegistry, ADisabledComponentNeverJoins) {
    World world;
    GameObject* go = world.CreateGameObject("off");
    go->SetActive(false);
    auto* listed = go->AddComponent<Listed>();
    // Disabled while its object is still inactive, so activation finds nothing to enable.
    listed->SetEnabled(false);
    go->SetActive(true);
    EXPECT_TRUE(world.registry<Listed>().all().empty());
}
}  // namespace
