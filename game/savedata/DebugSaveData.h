// "Debug.dat": the debug screen's battle set-up; loaded and saved only in debug mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/savedata/SaveDataFile.h"

namespace varnholt {

class DebugSaveData : public SaveDataFile<DebugSaveData> {
public:
    static inline const std::string kFileName = "Debug.dat";

    DebugSaveData() { SetDefaults(); }

    std::vector<std::string> battleIntroCompleteList;         // onboarding battles to complete
    std::vector<std::string> battleGeneralPoolIsolationList;  // pooled battles to draw from

    std::string className() const override { return "DebugSaveData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);
};

}  // namespace varnholt
