/*
 * Stores three floats under the keys x, y and z and formats them as text. Members is the single
 * list of those keys: saving runs it on a const object with a MemberWriter, loading on a mutable
 * one with a MemberReader.
 */
#include "game/savedata/SerializableVector3.h"

#include <charconv>

#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kXKey = "x", kYKey = "y", kZKey = "z";

std::string Text(float v) {
    char buffer[32];
    // Without a format argument to_chars gives the shortest text that reads back as the same
    // float, whatever the locale.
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

template <class Self, class Io>
void SerializableVector3::Members(Self& self, Io io) {
    io(kXKey, self.x);
    io(kYKey, self.y);
    io(kZKey, self.z);
}

void SerializableVector3::SerializeValues(SerializationWriter& writer) const {
    SerializableData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void SerializableVector3::DeserializeValues(SerializationReader& reader) {
    // The version is read first; if it is missing, this throws before a coordinate changes.
    SerializableData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

}  // namespace varnholt
