// The content check behind `varnholt --check-assets`: reads the index, loads every catalogued
// asset (building a trial instance of each template and scene), and finds files of the folder
// that the index does not list. Each fault is logged as one error line with file and pointer.
#pragma once

#include <string>

namespace engine {

struct AssetCheckResult {
    int assets = 0;  // catalogued assets checked
    int faults = 0;
};

// Needs no world: it makes a headless one when none exists.
AssetCheckResult CheckAssets(const std::string& folder);

}  // namespace engine
