/*
 * Loads each kind of save record from one folder and turns the load results into printed lines and
 * an exit code. CheckSaves prepares the logger and storage path, rejects a path that is not a
 * folder, then runs the Check template once per record type. Loading is the real thing, so a run
 * can change the files it reports on.
 */
#include "game/savedata/CheckSaves.h"

#include <filesystem>
#include <iostream>

#include "engine/system/file_io.h"
#include "engine/system/storage.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SettingsSaveData.h"
#include "game/savedata/UserSaveData.h"

namespace varnholt {

namespace {
// True means nothing needed repair. A recovered record still gives false, so the exit code reveals
// that the main file was damaged even though its data survived.
template <class T>
bool Check(std::ostream& out) {
    out << T::kFileName << ": ";
    // A missing file is normal, for instance before the first save, and does not count as a
    // failure.
    if (!engine::FileIO::Exists(SaveData::PathOf(T::kFileName))) {
        out << "no file" << std::endl;
        return true;
    }
    std::unique_ptr<T> record;
    switch (T::Load(record)) {
        case eSaveDataLoadState::Loaded:
            out << "fine (version " << record->versionID << ")" << std::endl;
            return true;
        case eSaveDataLoadState::RecoveredFromBackup:
            out << "recovered from its backup" << std::endl;
            return false;
        case eSaveDataLoadState::MovedAside:
            out << "unreadable, as was its backup: moved aside, a fresh record written"
                << std::endl;
            return false;
        default: out << "unreadable and could not be moved aside" << std::endl; return false;
    }
}
}  // namespace

int CheckSaves(const std::string& storagePath, std::ostream& out) {
    // A logger that is already installed is kept.
    if (!DebugEx::currentLogger())
        DebugEx::SetLoggingInterface(DebugLoggerChannels::GetDefaultClientLogger());
    SaveData::SetStoragePath(storagePath);
    out << "Save files in " << storagePath << std::endl;
    std::error_code error;
    // The error_code overloads report failure without throwing. A path that does not exist passes
    // this test, and the checks then run against it.
    if (std::filesystem::exists(storagePath, error) &&
        !std::filesystem::is_directory(storagePath, error)) {
        out << storagePath << " is not a folder" << std::endl;
        return 1;
    }
    // The &= operator does not short-circuit, so a failed record does not stop the later ones: if
    // only the second check fails, all six still print and the result is 1.
    bool fine = true;
    fine &= Check<UserSaveData>(out);
    fine &= Check<SettingsSaveData>(out);
    fine &= Check<BattleSaveData>(out);
    fine &= Check<HubSaveData>(out);
    fine &= Check<InventorySaveData>(out);
    fine &= Check<DebugSaveData>(out);
    return fine ? 0 : 1;
}

int RunCheckSavesCommand() {
    int code = CheckSaves(engine::Storage::persistentDataPath(), std::cout);
    std::cout.flush();
    return code;
}

}  // namespace varnholt
