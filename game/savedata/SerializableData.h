// The base of every stored record: a version and a fixed set of keyed values, read back
// tolerantly by key and upgraded one version step at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/savedata/SerializationReader.h"
#include "game/savedata/SerializationWriter.h"

namespace varnholt {

class SaveDataBinder;

class SerializableData {
public:
    static inline const std::string _kVersionIDKey = "versionIdKey";

    virtual ~SerializableData() = default;

    int32_t versionID = 0;

    // The stored class name ("UserSaveData", "BattleData", ...).
    virtual std::string className() const = 0;
    // The current version of the record's layout.
    virtual int32_t _targetVersionID() const { return 1; }
    virtual void SetDefaults() { versionID = _targetVersionID(); }
    virtual void SerializeValues(SerializationWriter& writer) const;
    // The base reads "versionIdKey" (a missing key fails the read); records call it first.
    virtual void DeserializeValues(SerializationReader& reader);
    // One upgrade step to `version`.
    virtual void UpdateToVersion(int32_t version) { (void)version; }
    void GetObjectData(SerializationWriter& writer) const { SerializeValues(writer); }

    // The reading constructor: defaults, stored values, then the upgrade to the current version.
    void ReadFrom(SerializationReader& reader);
    // Logs "{0}: Updating to version {1}" on "General" for each step.
    void UpgradeToTargetVersion();
};

// The module name in every stream's library record.
const std::string& SaveDataLibraryName();

// The whole record as one stream; throws SerializationException.
std::vector<uint8_t> SerializeToStream(const SerializableData& record);
// Reads a stream whose root must be a record of `record`'s class into `record`; throws
// SerializationException.
void DeserializeFromStream(const uint8_t* data, size_t size, SerializableData& record,
                           SaveDataBinder& binder);

}  // namespace varnholt
