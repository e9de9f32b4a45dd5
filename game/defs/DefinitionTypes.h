// Registers every definition record a file may name with "$type" (or by an asset's own type),
// and the loading of every definition table.
#pragma once

namespace varnholt {

// Once at start-up, before any definition file is read; harmless when repeated.
void RegisterDefinitionTypes();

// The definition tables in load order: texts, users, characters, dialogues, inventory, units,
// battles; then InventoryDefs.SetUp. Installs the definitions the save records look up.
void LoadAllDefinitionTables();

}  // namespace varnholt
