// The dialogue portraits: a head-and-shoulders bust of each character on a clear background.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace portraitgen {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 600;

// The characters' asset ids, in the order of the character table.
const std::vector<std::string>& PortraitAssetIds();
engine::Image DrawPortrait(const std::string& assetId);

}  // namespace portraitgen
