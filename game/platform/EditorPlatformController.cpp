/*
 * Redirects the save files to a folder beside the project rather than the persistent data folder.
 * The base start-up reaches SetUpSaveData through its virtual call.
 */
#include "game/platform/EditorPlatformController.h"

#include <filesystem>

#include "engine/system/content_root.h"
#include "engine/system/storage.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/savedata/SaveData.h"

namespace varnholt {

std::string EditorPlatformController::GetEditorSaveDataPath(
    const std::string& applicationDataPath) {
    std::filesystem::path data = std::filesystem::absolute(applicationDataPath).lexically_normal();
    // Without this step the empty last part would count as a level. Both "/work/game/Assets" and
    // "/work/game/Assets/" thus give "/work/SaveData".
    if (!data.has_filename()) data = data.parent_path();  // a trailing slash
    return (data.parent_path().parent_path() / "SaveData").string();
}

void EditorPlatformController::SetUpSaveData() {
    // The application's data folder of this engine is the content folder.
    _storagePath = GetEditorSaveDataPath(engine::ContentRoot::folder());
    std::string error;
    if (!engine::Storage::EnsureFolder(_storagePath, &error))
        DebugEx::LogError(DebugLoggerChannels::kPlatform, "Could not create the storage folder (" +
                                                              _storagePath + ", " + error + ")");
    // Runs even when the folder could not be created, so the save code gets the same path that
    // storagePath() reports.
    SaveData::SetStoragePath(_storagePath);
}

}  // namespace varnholt
