// The shipped arena's content scene over every definition table, as the battle tests load it.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "game/defs/DefinitionTypes.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "tests/support/log_capture.h"

namespace varnholt {

// The arena's unit controller, or a failure naming the last line logged.
inline ::testing::AssertionResult LoadArenaContent(engine::AssetCatalogue& catalogue,
                                                   engine::World& world,
                                                   const test::LogCapture& log,
                                                   ScreenWorldUnitController*& units) {
    LoadAllDefinitionTables();
    if (!catalogue.LoadScene("PlunderCoveContent", engine::LoadSceneMode::Additive, true).valid())
        return ::testing::AssertionFailure() << (log.lines.empty() ? "" : log.lines.back().text);
    units = world.FindObjectOfType<ScreenWorldUnitController>();
    if (!units) return ::testing::AssertionFailure() << "no unit controller";
    return ::testing::AssertionSuccess();
}

}  // namespace varnholt
