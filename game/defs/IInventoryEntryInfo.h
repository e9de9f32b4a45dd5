// One thing the player can be given or pay: a currency amount, reputation experience, a ship,
// a ship level, a stat level or an unlock tag. Authored in JSON with "$type" (prices and
// rewards) or built in code.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fwd.h"
#include "game/defs/InventoryEnums.h"

namespace varnholt {

class InventoryEntryData;

class IInventoryEntryInfo {
public:
    virtual ~IInventoryEntryInfo() = default;

    virtual eInventoryEntryType GetEntryType() const = 0;
    // Nothing where the kind has no text.
    virtual std::optional<std::string> GetTitleText() const = 0;
    virtual std::optional<std::string> GetValueText() const = 0;
    virtual std::string GetIconAssetName(bool isActivated, eSize size) const = 0;
    virtual bool IsTakeable() const = 0;
    // Nothing for kinds that cannot be taken.
    virtual std::optional<InventoryEntryData> Take(eInventoryEntrySource source) const = 0;
    virtual InventoryEntryData Give(eInventoryEntrySource source) const = 0;
    virtual bool TryCombine(const IInventoryEntryInfo& other) = 0;
    virtual std::unique_ptr<IInventoryEntryInfo> Clone() const = 0;

    static void Reflect(engine::Reflector<IInventoryEntryInfo>& r);
};

using InventoryEntryInfoList = std::vector<std::unique_ptr<IInventoryEntryInfo>>;

class InventoryEntryInfo {
public:
    // The first entry of class T, or nothing.
    template <class T>
    static const T* GetFirstInfoOfType(const InventoryEntryInfoList* infos) {
        if (!infos) return nullptr;
        for (const auto& info : *infos)
            if (auto* t = dynamic_cast<const T*>(info.get())) return t;
        return nullptr;
    }
};

// The result of giving or taking one entry: what was applied, and who caused it.
class InventoryEntryData {
public:
    InventoryEntryData(const IInventoryEntryInfo& info, int32_t amountChanged,
                       eInventoryEntrySource source)
        : _info(info.Clone()), _amountChanged(amountChanged), _source(source) {}

    // A copy of the entry, owned with the result so it outlives a temporary entry.
    const IInventoryEntryInfo& info() const { return *_info; }
    int32_t amountChanged() const { return _amountChanged; }
    eInventoryEntrySource source() const { return _source; }
    // "+<amount applied>" for currency and experience; the entry's own value text otherwise.
    std::optional<std::string> GetValueText() const;

private:
    std::shared_ptr<const IInventoryEntryInfo> _info;
    int32_t _amountChanged = 0;
    eInventoryEntrySource _source = eInventoryEntrySource::None;
};

}  // namespace varnholt
