/*
 * Turns a record into a byte stream and back. Writing builds a document whose root object carries
 * the record's class name, lets the record add its values through a SerializationWriter and
 * encodes the result. Reading decodes the stream, checks the class name and hands over to
 * ReadFrom, which also brings older data up to the current version.
 */
#include "game/savedata/SerializableData.h"

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/savedata/NrbfReader.h"
#include "game/savedata/NrbfWriter.h"
#include "game/savedata/SaveDataBinder.h"

namespace varnholt {

void SerializableData::SerializeValues(SerializationWriter& writer) const {
    writer.AddInt32(_kVersionIDKey, versionID);
}

void SerializableData::DeserializeValues(SerializationReader& reader) {
    versionID = reader.GetInt32(_kVersionIDKey);
    // Versions count up from 1; a negative one is damage, and would upgrade for ever.
    if (versionID < 0)
        throw SerializationException("Member '" + _kVersionIDKey + "' holds the invalid version " +
                                     std::to_string(versionID) + ".");
}

void SerializableData::ReadFrom(SerializationReader& reader) {
    // The order matters: defaults fill in what the file lacks, but they also set versionID to the
    // target, so the stored number must overwrite it before the upgrade can see how old the data
    // is.
    SetDefaults();
    DeserializeValues(reader);
    UpgradeToTargetVersion();
}

void SerializableData::UpgradeToTargetVersion() {
    // Each step runs with versionID already raised: stored version 1 with target 3 calls
    // UpdateToVersion(2), then UpdateToVersion(3). A version at or above the target is left alone.
    while (versionID < _targetVersionID()) {
        DebugEx::Log(DebugLoggerChannels::kGeneral,
                     className() + ": Updating to version " + std::to_string(versionID + 1));
        ++versionID;
        UpdateToVersion(versionID);
    }
}

const std::string& SaveDataLibraryName() {
    static const std::string name = std::string("Varnholt, Version=") + VARNHOLT_VERSION +
                                    ".0, Culture=neutral, PublicKeyToken=null";
    return name;
}

std::vector<uint8_t> SerializeToStream(const SerializableData& record) {
    nrbf::Document document;
    int32_t library = document.AddLibrary(SaveDataLibraryName());
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = record.className();
    document.root = document.NewObject(std::move(info));
    SerializationWriter writer(document, *document.root, library);
    record.GetObjectData(writer);
    return nrbf::WriteStream(document);
}

void DeserializeFromStream(const uint8_t* data, size_t size, SerializableData& record,
                           SaveDataBinder& binder) {
    nrbf::Document document;
    nrbf::ReadStream(data, size, document);
    const nrbf::Node& root = *document.root;
    // The library name is only passed to the binder and not compared here, so a different
    // VARNHOLT_VERSION in the file does not by itself reject it.
    const std::string* library = document.LibraryName(root.info->libraryId);
    std::string typeName = binder.BindToType(library ? *library : std::string(), root.info->name)
                               .value_or(root.info->name);
    // Checked before ReadFrom, so a file of another class leaves the record untouched.
    if (typeName != record.className())
        throw SerializationException("the file holds a " + typeName + ", not a " +
                                     record.className());
    SerializationReader reader(root);
    record.ReadFrom(reader);
}

}  // namespace varnholt
