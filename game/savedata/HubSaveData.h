// "Hub.dat": the chosen dressing of each harbour slot.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/savedata/SaveDataFile.h"

namespace varnholt {

class HubSaveData : public SaveDataFile<HubSaveData> {
public:
    static inline const std::string kFileName = "Hub.dat";
    static inline const std::string kDefaultDressingId = "Default";

    HubSaveData() { SetDefaults(); }

    std::map<eHubDressingType, std::string> selectedDressingIds;

    // The stored id, or the type's name followed by "Default" (LandmassDefault).
    std::string GetDressingId(eHubDressingType type) const;
    // Adds or replaces; the caller marks the record.
    void SetDressingId(eHubDressingType type, const std::string& id) {
        selectedDressingIds[type] = id;
    }

    std::string className() const override { return "HubSaveData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);
};

}  // namespace varnholt
