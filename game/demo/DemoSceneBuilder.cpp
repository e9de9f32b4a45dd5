/*
 * Wraps DemoScene in a component, so that loading a scene holding it creates the demo. Awake
 * builds the visible objects first, then searches the world for them by name to add colliders and
 * bodies, and last adds a navigation surface that treats the land layer as islands.
 * RegisterDemoTypes must have run before such a scene is loaded.
 */
#include "game/demo/DemoSceneBuilder.h"

#include "engine/assets/reflection.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/display.h"
#include "engine/render/mesh_renderer.h"
#include "game/demo/DemoScene.h"
#include "game/demo/WidgetShowcase.h"

namespace varnholt {

void DemoSceneBuilder::Reflect(engine::Reflector<DemoSceneBuilder>& r) {
    r.Name("DemoSceneBuilder");
}

void RegisterDemoTypes() {
    engine::RegisterType<DemoSceneBuilder>();
    engine::RegisterType<WidgetShowcase>();
}

void DemoSceneBuilder::Awake() {
    // Health bars are drawn through the running display's canvas pass, when there is one.
    engine::Display* display = engine::Display::current();
    engine::World& world = gameObject()->world();
    DemoScene::Build(world, display ? &display->renderer() : nullptr);

    // Colliders and a navigation mesh, so the demo shows what `--debug-physics` draws.
    int land = engine::PhysicsLayers::GetOrAddLayer("Land");
    for (engine::MeshRenderer* renderer : world.FindObjectsOfType<engine::MeshRenderer>()) {
        engine::GameObject* go = renderer->gameObject();
        // Objects that already have a collider keep it, so nothing gets a second one.
        if (go->GetComponent<engine::Collider>()) continue;
        if (go->name() == "Island") {
            auto* shore = go->AddComponent<engine::CapsuleCollider>();
            shore->SetRadius(13);
            shore->SetHeight(4);
            shore->SetDirection(1);
            shore->SetLayer(land);
        } else if (go->name() == "PlayerShip" || go->name() == "RivalShip") {
            // Kinematic, because DemoCircleSailor sets the pose itself and physics must not push
            // back.
            go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            go->AddComponent<engine::BoxCollider>()->SetSize({3, 2, 9});
        }
    }
    auto* sea = world.CreateGameObject("NavigationSea")->AddComponent<engine::NavMeshSurface>();
    sea->SetSea({-110, -100}, {90, 90});
    sea->SetAgentRadius(3);
    // The layer number becomes a bit mask: layer 5 would give 32.
    sea->SetIslandLayers(1u << land);
}

}  // namespace varnholt
