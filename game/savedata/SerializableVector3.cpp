#include "game/savedata/SerializableVector3.h"

#include <charconv>

namespace varnholt {

namespace {
const std::string kXKey = "x", kYKey = "y", kZKey = "z";

std::string Text(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}
}  // namespace

std::string SerializableVector3::ToString() const {
    return "Vector3Obj (x: " + Text(x) + ", y: " + Text(y) + ", z: " + Text(z) + ")";
}

void SerializableVector3::SetDefaults() {
    SerializableData::SetDefaults();
    x = y = z = 0;
}

void SerializableVector3::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    writer.AddSingle(kXKey, x);
    writer.AddSingle(kYKey, y);
    writer.AddSingle(kZKey, z);
}

void SerializableVector3::DeserializeValues(SerializationReader& reader) {
    SerializableData::DeserializeValues(reader);
    for (size_t i = 0; i < reader.memberCount(); ++i) {
        const std::string& key = reader.memberName(i);
        if (key == kXKey)
            x = reader.SingleAt(i);
        else if (key == kYKey)
            y = reader.SingleAt(i);
        else if (key == kZKey)
            z = reader.SingleAt(i);
    }
}

}  // namespace varnholt
