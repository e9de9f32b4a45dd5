// A stored position or direction: three floats with value equality.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/savedata/SerializableData.h"

namespace varnholt {

class SerializableVector3 : public SerializableData {
public:
    SerializableVector3() { SetDefaults(); }
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) { versionID = 1; }
    explicit SerializableVector3(const engine::Vector3& v) : SerializableVector3(v.x, v.y, v.z) {}

    float x = 0, y = 0, z = 0;

    engine::Vector3 ToVector3() const { return engine::Vector3(x, y, z); }
    bool operator==(const SerializableVector3& o) const { return x == o.x && y == o.y && z == o.z; }
    // "Vector3Obj (x: 1, y: 2.5, z: -3)"
    std::string ToString() const;

    std::string className() const override { return "SerializableVector3"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);
};

}  // namespace varnholt
