// libFuzzer target: any bytes given to the scene/template reader (and the table reader) must
// give a built tree or one error line, never a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/test_types.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        test::RegisterTestTypes();
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)once;
    static engine::World world;
    // Nested templates resolve against the test catalogue.
    static engine::AssetCatalogue catalogue(std::string(VARNHOLT_TEST_DATA_DIR) + "/assets");

    std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value document;
    std::string error;
    if (!engine::ParseJson(text, document, error)) return 0;

    std::vector<engine::GameObject*> roots;
    {
        engine::World::ConstructionScope scope(world);
        engine::BuildOptions options;
        options.catalogue = &catalogue;
        engine::BuildDocument(document, "fuzz.json", world, options, roots, error);
    }
    // Fire the events of the built components: bindings must call only live targets.
    for (engine::GameObject* root : roots)
        for (auto* probe : root->GetComponentsInChildren<test::Probe>(true)) {
            probe->pingEvent.Invoke();
            probe->countEvent.Invoke(1);
        }
    for (engine::GameObject* root : roots) world.Destroy(root);
    world.Step(0.02f);

    std::vector<test::Crew> table;
    engine::ReadJsonValue(document, "fuzz.json", table, &error);
    return 0;
}
