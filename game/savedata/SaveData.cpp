/*
 * Keeps each save record in one file under a shared storage folder and brings a record back even
 * when that file cannot be read. LoadRecord drives the recovery: it tries the file, then the
 * backup, then a fresh record, and writes the result once the bad file is out of the way. Standard
 * exceptions raised while converting a record to or from bytes are caught and logged, so callers
 * see a bool or a load state. The storage path is common to all records and has to be set before
 * the first load or save.
 */
#include "game/savedata/SaveData.h"

#include "engine/system/file_io.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

namespace {
// Built on the first call, so it does not depend on the order in which static objects are
// constructed. Until SetStoragePath runs the folder is the working directory: PathOf("a") gives
// "./a".
std::string& StoragePathValue() {
    static std::string path = ".";
    return path;
}

const std::string& Channel() { return DebugLoggerChannels::kSaveData; }

// Moves an unreadable file aside; false (error logged) when it cannot be.
bool MoveAside(const std::string& path) {
    std::string newPath, error;
    if (!engine::FileIO::MoveAside(path, path + ".unreadable", newPath, error)) {
        DebugEx::LogError(Channel(), "Could not move unreadable file aside (" + path +
                                         ", exception: " + error + ")");
        return false;
    }
    DebugEx::LogWarning(Channel(), "Moved unreadable file aside (" + path + " -> " + newPath + ")");
    return true;
}
}  // namespace

void SaveData::SetStoragePath(std::string path) { StoragePathValue() = std::move(path); }
const std::string& SaveData::storagePath() { return StoragePathValue(); }
std::string SaveData::PathOf(const std::string& fileName) { return storagePath() + "/" + fileName; }
std::string SaveData::BackupPathOf(const std::string& fileName) {
    return PathOf(fileName) + ".bak";
}

void SaveData::Save(const std::string& fileName) {
    DebugEx::Log(Channel(), "Save " + fileName);
    SerializeObjectToFile(fileName);
    _isMarkedForSave = false;
}

bool SaveData::SerializeObjectToFile(const std::string& fileName) const {
    std::string path = PathOf(fileName);
    DebugEx::Log(Channel(), "Serializing (" + path + ")");
    std::string error;
    try {
        // Set by LoadRecord when the bad file is still in place. A write would replace that file,
        // so the save fails with this message instead.
        if (_writeBlocked) {
            error = "the unreadable file there could not be moved aside";
        } else {
            std::vector<uint8_t> bytes = SerializeToStream(*this);
            engine::FileIO::WriteFileAtomic(path, bytes.data(), bytes.size(), path + ".bak", error);
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Success is judged by the error text alone, whether it came from the block, the write or an
    // exception.
    if (error.empty()) return true;
    DebugEx::LogError(Channel(),
                      "Could not serialize file (" + path + ", exception: " + error + ")");
    return false;
}

bool SaveData::DeserializeFileToObject(const std::string& fileName, const Factory& make,
                                       const BinderFactory& makeBinder,
                                       std::unique_ptr<SaveData>& out) {
    std::string path = PathOf(fileName);
    DebugEx::Log(Channel(), "Deserializing (" + path + ")");
    // Emptied first, because true with nothing in out is how LoadRecord tells a missing file from
    // one that was read.
    out.reset();
    if (!engine::FileIO::Exists(path)) return true;
    std::string error;
    try {
        std::vector<uint8_t> bytes;
        if (engine::FileIO::ReadFile(path, kMaxFileBytes, bytes, error)) {
            std::unique_ptr<SaveData> record = make();
            std::unique_ptr<SaveDataBinder> binder = makeBinder();
            DeserializeFromStream(bytes.data(), bytes.size(), *record, *binder);
            // Handed over only after the whole stream has been read; a throw part way drops the
            // half-filled local record and leaves out empty.
            out = std::move(record);
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    DebugEx::LogError(Channel(),
                      "Could not deserialize file (" + path + ", exception: " + error + ")");
    return false;
}

// On return out holds a record whatever the state. For an unreadable file the contents are chosen
// first, from the backup or fresh, and only then are files moved and written.
eSaveDataLoadState SaveData::LoadRecord(const std::string& fileName, const Factory& make,
                                        const BinderFactory& makeBinder,
                                        std::unique_ptr<SaveData>& out) {
    DebugEx::Log(Channel(), "Load " + fileName);
    eSaveDataLoadState state;
    std::unique_ptr<SaveData> loaded;
    if (DeserializeFileToObject(fileName, make, makeBinder, loaded)) {
        if (loaded) {
            out = std::move(loaded);
            state = eSaveDataLoadState::Loaded;
        } else {
            out = make();
            out->Save(fileName);
            state = eSaveDataLoadState::Created;
        }
    } else {
        std::string path = PathOf(fileName), backupPath = BackupPathOf(fileName);
        std::unique_ptr<SaveData> backup;
        bool backupExists = engine::FileIO::Exists(backupPath);
        // The backup goes through the same reader under its own name, which PathOf turns into
        // backupPath. The test of backup itself covers a file that vanished after Exists, reported
        // as true with an empty result.
        if (backupExists && DeserializeFileToObject(fileName + ".bak", make, makeBinder, backup) &&
            backup) {
            DebugEx::LogWarning(Channel(), "Recovered from backup (" + backupPath + ")");
            out = std::move(backup);
            state = eSaveDataLoadState::RecoveredFromBackup;
        } else {
            out = make();
            state = eSaveDataLoadState::MovedAside;
        }
        // Both readable copies stay: the bad file is moved aside before anything is written, so
        // the next write cannot turn it into the backup over the good one.
        if (!MoveAside(path)) {
            // The record keeps the contents chosen above, a good backup's included, but
            // SerializeObjectToFile now refuses to write it. The block belongs to this object, so
            // a new load starts without it and tries the move again.
            out->_writeBlocked = true;
            state = eSaveDataLoadState::Unreadable;
        } else {
            // A backup that could not be read is moved aside as well; one the record was recovered
            // from stays where it is.
            if (state == eSaveDataLoadState::MovedAside && backupExists) MoveAside(backupPath);
            out->Save(fileName);
        }
    }
    out->Clean();
    return state;
}

void SaveData::Delete(const std::string& fileName) {
    DebugEx::Log(Channel(), "Delete (" + fileName + ")");
    std::string path = PathOf(fileName), error;
    // The temporary file is removed too, and a failure on one name is logged without stopping the
    // others.
    for (const std::string& p : {path, path + ".bak", path + ".tmp"})
        if (!engine::FileIO::Remove(p, error))
            DebugEx::LogError(Channel(),
                              "Could not delete file (" + p + ", exception: " + error + ")");
}

}  // namespace varnholt
