// Registers every definition record a file may name with "$type" (or by an asset's own type),
// and the loading of every definition table.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetCatalogue;
}

namespace varnholt {

// Once at start-up, before any definition file is read; harmless when repeated.
void RegisterDefinitionTypes();

// One load of the app-loading chain, by name ("TextDefs", ..., "InventoryDefs.SetUp").
struct DefinitionLoadStep {
    std::string name;
    std::function<void()> run;
};
// The steps of LoadAllDefinitionTables in order, for a loader that spreads them over frames.
// The first step also registers the record types and installs the save records' definitions.
std::vector<DefinitionLoadStep> GetDefinitionLoadSteps();

// The definition tables in load order: texts, users, characters, dialogues, inventory, units,
// battles; then InventoryDefs.SetUp. Installs the definitions the save records look up.
void LoadAllDefinitionTables();

// LoadAllDefinitionTables, then every table the game reads on first use: each ship's unlock and
// stat tables, its special's, and each onboarding step, item and NPC the catalogue holds. What
// the content holds wrong is logged on the way.
void LoadEveryDefinition(const engine::AssetCatalogue& catalogue);

}  // namespace varnholt
