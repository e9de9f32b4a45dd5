// Inside the development editor: the save files live in a "SaveData" folder two levels above
// the application's data folder, created when missing.
#pragma once

#include <string>

#include "game/platform/PlatformController.h"

namespace varnholt {

class EditorPlatformController : public PlatformController {
public:
    void SetUpSaveData() override;
    std::string platformName() const override { return "LinuxEditor"; }

    // The parent of the parent of `applicationDataPath`, each as a full path, + "/SaveData".
    static std::string GetEditorSaveDataPath(const std::string& applicationDataPath);
};

}  // namespace varnholt
