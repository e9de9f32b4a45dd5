// An authored asset that reads one definition record of type T from a JSON text asset, once,
// and keeps it for the rest of the run. Derived loaders (the unit tables) only name T:
//
//   class UnitStatMovementLevelCollectionInfoLoader
//       : public InfoLoader<UnitStatMovementLevelCollectionInfo> { ... Reflect:
//       r.Name("UnitStatMovementLevelCollectionInfoLoader")
//           .Base<InfoLoader<UnitStatMovementLevelCollectionInfo>>(); };
//
// In a file: { "infoTextReference": "UnitSloopMovementLevels" }. Polymorphic members of T name
// their concrete class with "$type". A missing or unreadable text is broken content: the record
// stays as T's defaults and the reader has logged the fault.
#pragma once

#include <memory>

#include "engine/assets/json_reader.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

template <class T>
class InfoLoader {
public:
    virtual ~InfoLoader() = default;

    const T& info() { return GetInfo(); }
    const T& GetInfo() {
        if (!_info) LoadInfo();
        return *_info;
    }
    void LoadInfo() {
        _info = std::make_unique<T>();
        auto text = AssetLoader::LoadAssetHandle<engine::TextAsset>(_infoTextReference);
        if (text) engine::ReadJsonValue(text->json, text->path(), *_info);
    }

    const engine::AssetReference& infoTextReference() const { return _infoTextReference; }
    void SetInfoTextReference(engine::AssetReference reference) {
        _infoTextReference = std::move(reference);
    }

    static void Reflect(engine::Reflector<InfoLoader<T>>& r) {
        r.Name("InfoLoader").Field("infoTextReference", &InfoLoader<T>::_infoTextReference);
    }

protected:
    engine::AssetReference _infoTextReference;
    std::unique_ptr<T> _info;
};

}  // namespace varnholt
