// Cost of building templates: instantiate and release a 50-object template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/world.h"

namespace {

// A component with one member of each kind a template can fill in: a number, a string, a vector, a
// reference to another component and an event. Instantiating it therefore exercises each kind of
// field.
class BenchPart : public engine::Component {
public:
    static void Reflect(engine::Reflector<BenchPart>& r) {
        r.Name("BenchPart")
            .Field("speed", &BenchPart::speed)
            .Field("label", &BenchPart::label)
            .Field("offset", &BenchPart::offset)
            .Field("next", &BenchPart::next)
            .Operation("Poke", &BenchPart::Poke)
            .Event("pokedEvent", &BenchPart::pokedEvent);
    }
    float speed = 0;
    std::string label;
    engine::Vector3 offset;
    engine::Ref<BenchPart> next;
    engine::Event<> pokedEvent;
    int pokes = 0;
    void Poke() { ++pokes; }
};

// A root with 49 children in a small tree: every object has a component with four fields and
// a reference to the next one, and every object's event is bound to the next object's Poke.
std::string WriteFiftyObjectTemplate() {
    // Writes the template and its index under the system's temporary folder and returns that
    // folder, which the catalogue takes as its root. Existing files of the same name are
    // overwritten.
    auto dir = std::filesystem::temp_directory_path() / "varnholt_assets_bench";
    std::filesystem::create_directories(dir / "templates");
    std::string objects;
    // Builds the JSON of one component. The index wraps at 50, so part 49 refers to o0 and the
    // references form a ring, which includes references to objects that come later in the file.
    auto part = [](int i) {
        return "{ \"type\": \"BenchPart\", \"speed\": " + std::to_string(i) +
               ", \"label\": \"part" + std::to_string(i) +
               "\", \"offset\": [1, 2, 3], \"next\": \"o" + std::to_string((i + 1) % 50) + "\" }";
    };
    std::string children;
    for (int g = 0; g < 7; ++g) {
        std::string grand;
        for (int k = 0; k < 6; ++k) {
            // Each group takes seven numbers, the child first and then its six children. Group 0
            // uses 1 and 2 to 7, group 6 uses 43 and 44 to 49; with the root that makes 1 + 7 + 42
            // = 50.
            int i = 1 + g * 7 + 1 + k;
            grand += std::string(k ? ", " : "") + "{ \"id\": \"o" + std::to_string(i) +
                     "\", \"name\": \"n" + std::to_string(i) + "\", \"position\": [0, 1, 0], " +
                     "\"components\": [ " + part(i) + " ] }";
        }
        int i = 1 + g * 7;
        children += std::string(g ? ", " : "") + "{ \"id\": \"o" + std::to_string(i) +
                    "\", \"rotation\": [0, 30, 0], \"components\": [ " + part(i) +
                    " ], \"children\": [ " + grand + " ] }";
    }
    std::string bindings;
    for (int i = 0; i < 50; ++i)
        bindings += std::string(i ? ", " : "") + "{ \"event\": \"o" + std::to_string(i) +
                    "/BenchPart.pokedEvent\", \"call\": \"o" + std::to_string((i + 1) % 50) +
                    "/BenchPart.Poke\" }";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the catalogue opens it.
    std::ofstream(dir / "templates/Fifty.template.json")
        << "{ \"objects\": [ { \"id\": \"o0\", \"name\": \"Root\", \"components\": [ " << part(0)
        << " ], \"children\": [ " << children << " ] } ], \"bindings\": [ " << bindings << " ] }";
    std::ofstream(dir / "index.json")
        << R"({ "assets": [ { "address": "Fifty", "path": "templates/Fifty.template.json" } ] })";
    return dir.string();
}

void BM_AssetsInstantiateTemplate50(benchmark::State& state) {
    // Done before loading, because the template names BenchPart as a component type.
    engine::RegisterType<BenchPart>();
    engine::World world;
    engine::AssetCatalogue catalogue(WriteFiftyObjectTemplate());
    // Held for the whole run, as a screen holding its templates would: the file is read once.
    auto* held = catalogue.Load<engine::TemplateAsset>("Fifty");
    if (!held) {
        state.SkipWithError("template did not load");
        return;
    }
    engine::GameObject* probe = catalogue.Instantiate("Fifty");
    // Checks the object count once before timing. SkipWithError does not leave the function, but a
    // skipped state gives the timed loop below no iterations.
    if (!probe || world.objectCount() != 50) state.SkipWithError("expected 50 objects");
    catalogue.ReleaseInstance(probe);
    world.Step(0.02f);
    for (auto _ : state) {
        // One iteration is a batch of 1000, so a result of 20 ms means 20 microseconds for each
        // build, release and world step.
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject* instance = catalogue.Instantiate("Fifty");
            benchmark::DoNotOptimize(instance);
            catalogue.ReleaseInstance(instance);
            world.Step(0.02f);
        }
    }
    catalogue.Release(held);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AssetsInstantiateTemplate50)->Unit(benchmark::kMillisecond);

}  // namespace
