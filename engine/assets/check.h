// The content check behind `varnholt --check-assets`: reads the index, loads every catalogued
// asset (building a trial instance of each template and scene), and finds files of the folder
// that the index does not list. Each fault is logged as one error line with file and pointer.
//
// Tables (the JSON text assets under `tablesFolder`) name other assets: every
// {"asset": "Address"} reference, and the string value of each member that a NamedAddress
// rule covers, must resolve to a catalogued address. An address that no one has made yet may be
// listed in the awaited file ({"addresses": [...]}, in the folder, optional); it is then
// counted, not a fault. A listed address that exists, or that no table names, is a fault: the list
// only shrinks.
#pragma once

#include <string>
#include <vector>

namespace engine {

// A member whose string value names assets: the value with each suffix appended.
struct NamedAddress {
    std::string key;
    std::vector<std::string> suffixes{""};
};

struct AssetCheckOptions {
    std::string tablesFolder;  // relative to the checked folder, "defs/"; empty: none
    std::vector<NamedAddress> namedAddresses;
    std::string awaitedFile;  // relative to the checked folder; empty: none
};

struct AssetCheckResult {
    int assets = 0;  // catalogued assets checked
    int faults = 0;
    int awaited = 0;  // addresses listed in the awaited file
};

// Needs no world: it makes a headless one when none exists.
AssetCheckResult CheckAssets(const std::string& folder, const AssetCheckOptions& options = {});

}  // namespace engine
