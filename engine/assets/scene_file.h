// Scene and template files: JSON documents of objects, built into the world in phases.
//
//   { "objects": [
//       { "id": "hull", "name": "Sloop", "active": true,
//         "position": [0, 0, 0], "rotation": [0, 45, 0], "scale": [1, 1, 1],   // local, Euler°
//         "components": [ { "type": "Mover", "enabled": true, "speed": 2 } ],
//         "children": [ { "id": "aim", "components": [ { "type": "Aimer" } ] } ] },
//       { "id": "escort", "template": "ShipRaider", "position": [4, 0, 0],
//         "overrides": { "hull/Mover": { "speed": 5 } } } ],
//     "bindings": [
//       { "event": "aim/Aimer.aimChangedEvent", "call": "hull/Mover.SetHeading" },  // its args
//       { "event": "aim/Aimer.firedEvent", "call": "hull/Mover.Stop" },             // none
//       { "event": "aim/Aimer.firedEvent", "call": "hull/Mover.SetSpeed", "argument": 3 } ] }
//
// Every member is optional but "objects". A template holds exactly one root object. Ids are
// unique within one file; references name them ("hull", or "hull/Mover" for a component).
// A nested template ("template": address) becomes an object of the outer file under the
// entry's id; "overrides" set fields of its components ("id/Type": { fields }) or the name,
// active flag and local placement of its objects ("id": { ... }), named by the nested file's
// own ids, after the nested file has set them; values in overrides refer to the outer file's
// ids.
//
// Phases, all inside one World::ConstructionScope: create every object and component (nested
// templates are built whole here), set every field, apply overrides and read binding
// arguments, resolve references, connect bindings. The lifecycle runs when the scope closes.
// A binding is a subscription owned by the called component: it ends when either end is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace engine {

class Value;
class AssetCatalogue;

struct BuildOptions {
    Transform* parent = nullptr;          // none: roots of the world's active scene
    AssetCatalogue* catalogue = nullptr;  // for nested templates and asset reference checks
    bool singleRoot = false;              // templates
    std::vector<std::string>* building = nullptr;  // addresses being built, to refuse cycles
};

// Builds `document` (read from `file`); must be called inside an open ConstructionScope.
// On a fault nothing is left (created objects are destroyed), `error` holds one line and the
// result is false.
bool BuildDocument(const Value& document, const std::string& file, World& world,
                   const BuildOptions& options, std::vector<GameObject*>& roots,
                   std::string& error);

}  // namespace engine
