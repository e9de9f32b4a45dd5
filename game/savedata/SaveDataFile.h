// A save record kept in a file of its own, `T::kFileName`: the file operations every such
// record has.
#pragma once

#include <memory>

#include "game/savedata/SaveData.h"

namespace varnholt {

template <class T>
class SaveDataFile : public SaveData {
public:
    // Writes the file when the record was marked since the last write.
    void TrySave() {
        if (isMarkedForSave()) Save(T::kFileName);
    }
    static eSaveDataLoadState Load(std::unique_ptr<T>& record) {
        return SaveData::Load<T, SaveDataBinder>(T::kFileName, record);
    }
    static void Delete() { SaveData::Delete(T::kFileName); }
};

}  // namespace varnholt
