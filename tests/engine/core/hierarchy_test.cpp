/*
 * Checks searches through the object tree and the placement of objects when their parent changes.
 * The searches share one small tree whose markers carry numbers, so a result reads as the list of
 * visited nodes in order. Inactive objects are left out unless a search is called with true. The
 * placement test uses a parent that is moved, turned and scaled at once, so that a missing part of
 * the conversion shows.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using engine::World;

namespace {
class Marker : public engine::Component {
public:
    int id = 0;
};
// Derives from Marker so that a search for Marker has to find it too, while a search for its own
// type skips plain markers.
class OtherMarker : public Marker {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// root(1) ─┬─ a(2) ── a1(3, inactive)
//          └─ b(4)
struct Tree {
    // Declared before the objects, whose initialisers call it.
    World world;
    GameObject* root = world.CreateGameObject("root");
    GameObject* a = world.CreateGameObject("a", &root->transform());
    GameObject* a1 = world.CreateGameObject("a1", &a->transform());
    GameObject* b = world.CreateGameObject("b", &root->transform());
    Tree() {
        int id = 0;
        for (GameObject* go : {root, a, a1, b}) go->AddComponent<Marker>()->id = ++id;
        // A second marker on the same object: searches with inactive objects included give 3 and
        // then 30, the order in which the two were added.
        a1->AddComponent<OtherMarker>()->id = 30;
        a1->SetActive(false);
    }
};

std::vector<int> Ids(const std::vector<Marker*>& markers) {
    std::vector<int> ids;
    for (auto* m : markers) ids.push_back(m->id);
    return ids;
}

TEST(Hierarchy, ChildrenAreSearchedDepthFirstInHierarchyOrder) {
    Tree t;
    EXPECT_EQ(Ids(t.root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Ids(t.root->GetComponentsInChildren<Marker>(true)),
              (std::vector<int>{1, 2, 3, 30, 4}));
    // The only OtherMarker below this node sits on the inactive object.
    EXPECT_EQ(t.a->GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(t.a->GetComponentInChildren<OtherMarker>(true)->id, 30);
    t.b->transform().SetAsFirstSibling();
    // Sibling order drives the search, so b with 4 now comes before a with 2.
    EXPECT_EQ(Ids(t.root->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 4, 2}));
}

TEST(Hierarchy, ParentsAreSearchedUpwardsSkippingInactiveLevels) {
    Tree t;
    EXPECT_EQ(t.a1->GetComponentInParent<Marker>()->id, 2) << "inactive self skipped";
    EXPECT_EQ(t.a1->GetComponentInParent<Marker>(true)->id, 3);
    // The search climbs from b to the root and never enters the neighbouring branch where the
    // OtherMarker is.
    EXPECT_EQ(t.b->GetComponentInParent<OtherMarker>(true), nullptr);
}

TEST(Hierarchy, FindObjectsOfTypeCoversEveryScene) {
    Tree t;
    engine::Scene* second = t.world.CreateScene("second");
    t.world.SetActiveScene(second);
    t.world.CreateGameObject("other")->AddComponent<Marker>()->id = 9;
    EXPECT_EQ(Ids(t.world.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 4, 9}));
    // Six are the tree's 1, 2, 3, 30 and 4 plus the 9 in the second scene.
    EXPECT_EQ(t.world.FindObjectsOfType<Marker>(true).size(), 6u);
    // A path lookup reaches the inactive a1 without being asked to.
    EXPECT_EQ(t.root->transform().Find("a/a1"), &t.a1->transform());
    EXPECT_EQ(t.root->transform().Find("a/zz"), nullptr);
}

TEST(Hierarchy, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});

    GameObject* kept = world.CreateGameObject("kept");
    kept->transform().SetPosition({0, 0, 5});
    // With true the world placement stays, so the local values have to absorb the parent's: under
    // a parent scaled by 2, a world scale of 1 means a local scale of one half.
    kept->transform().SetParent(&parent->transform(), true);
    ExpectNear(kept->transform().position(), {0, 0, 5});
    ExpectNear(kept->transform().lossyScale(), {1, 1, 1});

    GameObject* local = world.CreateGameObject("local");
    local->transform().SetLocalPosition({0, 0, 1});
    local->transform().SetParent(&parent->transform(), false);
    // One unit forward in the parent: turned onto +x and scaled by 2.
    ExpectNear(local->transform().position(), {12, 0, 0});
    ExpectNear(local->transform().forward(), {1, 0, 0});

    // Moving the parent moves the cached world placement of the child.
    parent->transform().SetPosition({0, 0, 0});
    // The local position (0, 0, 1) is unchanged; scaled and turned it is (2, 0, 0), now counted
    // from the origin.
    ExpectNear(local->transform().position(), {2, 0, 0});
    ExpectNear(local->transform().InverseTransformPoint({2, 0, 0}), {0, 0, 0});

    // A parent inside its own subtree is refused.
    parent->transform().SetParent(&local->transform());
    // Accepting the call would have closed a loop, since local already hangs below parent.
    EXPECT_EQ(parent->transform().parent(), nullptr);
}
}  // namespace
