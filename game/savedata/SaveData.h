// The base of the six file records: one file each in the storage folder, written whole and
// crash-safe, read back with recovery.
//
// Writing goes through a temporary file that is flushed and renamed over the old one, and the
// file replaced is kept as "<file>.bak". A file that exists but cannot be read is never
// silently lost and never leaves the record absent: the backup is tried; if it is good the
// record comes from it, otherwise a fresh record is made; either way the unreadable file is
// first moved aside as "<file>.unreadable.<n>" (never replaced or deleted) and the record is
// written at once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/savedata/SaveDataBinder.h"
#include "game/savedata/SerializableData.h"

namespace varnholt {

// How a record came to be present after a load.
enum class eSaveDataLoadState {
    None = 0,
    Loaded = 1,               // read from its file
    Created = 2,              // no file: a fresh record, written at once
    RecoveredFromBackup = 3,  // its file was unreadable, the backup was good
    MovedAside = 4,           // file and backup unreadable: moved aside, a fresh record written
    Unreadable = 5,           // unreadable and could not be moved aside: a fresh record that is
                              // never written, so the file stays as it is
};

class SaveData : public SerializableData {
public:
    static constexpr size_t kMaxFileBytes = size_t(4) << 20;

    void MarkForSave() { _isMarkedForSave = true; }
    bool isMarkedForSave() const { return _isMarkedForSave; }
    // Logs "Save " + fileName, writes the file, clears the mark (also when the write failed).
    void Save(const std::string& fileName);
    bool SerializeObjectToFile(const std::string& fileName) const;
    // Repairs references to definitions after loading.
    virtual void Clean() {}

    template <class T, class TBinder = SaveDataBinder>
    static eSaveDataLoadState Load(const std::string& fileName, std::unique_ptr<T>& record) {
        std::unique_ptr<SaveData> loaded;
        eSaveDataLoadState state = LoadRecord(
            fileName, [] { return std::unique_ptr<SaveData>(new T()); },
            [] { return std::unique_ptr<SaveDataBinder>(new TBinder()); }, loaded);
        record.reset(static_cast<T*>(loaded.release()));
        return state;
    }
    // Logs "Delete (" + fileName + ")" and deletes the file and its backup; a missing file is no
    // error.
    static void Delete(const std::string& fileName);

    using Factory = std::function<std::unique_ptr<SaveData>()>;
    using BinderFactory = std::function<std::unique_ptr<SaveDataBinder>()>;
    // True with `out` empty when there is no file; false (error logged) when it cannot be read.
    static bool DeserializeFileToObject(const std::string& fileName, const Factory& make,
                                        const BinderFactory& makeBinder,
                                        std::unique_ptr<SaveData>& out);
    static eSaveDataLoadState LoadRecord(const std::string& fileName, const Factory& make,
                                         const BinderFactory& makeBinder,
                                         std::unique_ptr<SaveData>& out);

    // The folder of the save files (the platform service's storagePath).
    static void SetStoragePath(std::string path);
    static const std::string& storagePath();
    static std::string PathOf(const std::string& fileName);
    static std::string BackupPathOf(const std::string& fileName);

private:
    bool _isMarkedForSave = false;
    bool _writeBlocked = false;
};

}  // namespace varnholt
