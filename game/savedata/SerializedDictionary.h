// A map stored the way authored content stores it: an ordered list of key/value pairs, with a
// hash lookup beside it rebuilt whenever the list has been read. Reads go to the lookup; a key
// repeated in the list keeps its first value, and a pair whose (object) key is missing stays in
// the list without effect.
//
// As an authored field: [ { "key": "Hub", "value": "HubScene" }, ... ] (read through
// SerializedDictionaryCodec.h).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnholt {

// Whether an authored key designates something; only object-like keys (references, pointers)
// can be missing.
template <class K>
bool IsKeyPresent(const K& key) {
    if constexpr (std::is_pointer_v<K>)
        return key != nullptr;
    else if constexpr (requires { key.RuntimeKeyIsValid(); })
        return key.RuntimeKeyIsValid();
    else if constexpr (requires { key.lifeToken(); })
        return bool(key);
    else
        return true;
}
template <class K>
constexpr bool kKeyMayBeMissing = std::is_pointer_v<K> || requires(const K& k) {
    k.RuntimeKeyIsValid();
}
|| requires(const K& k) { k.lifeToken(); };

template <class TK, class TV>
class SerializedDictionary {
public:
    struct KeyValuePair {
        TK key{};
        TV value{};
        KeyValuePair() = default;
        KeyValuePair(TK k, TV v) : key(std::move(k)), value(std::move(v)) {}
        const TK& Key() const { return key; }
        void SetKey(TK k) { key = std::move(k); }
        const TV& Value() const { return value; }
        TV& Value() { return value; }
        void SetValue(TV v) { value = std::move(v); }
    };

    SerializedDictionary() = default;

    // ---- reads
    bool ContainsKey(const TK& key) const { return dictionary.count(key) > 0; }
    bool TryGetValue(const TK& key, TV& value) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        value = it->second;
        return true;
    }
    // A missing key is an error (callers ask ContainsKey first).
    const TV& operator[](const TK& key) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) throw std::out_of_range("SerializedDictionary: key not found");
        return it->second;
    }
    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsReadOnly() const { return false; }
    // Keys and values in the order of the pairs that supplied them.
    std::vector<TK> Keys() const {
        std::vector<TK> out;
        ForEachLive([&](const KeyValuePair& p) { out.push_back(p.key); });
        return out;
    }
    std::vector<TV> Values() const {
        std::vector<TV> out;
        ForEachLive([&](const KeyValuePair& p) { out.push_back(dictionary.at(p.key)); });
        return out;
    }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }
    bool Contains(const KeyValuePair& pair) const {
        auto it = dictionary.find(pair.key);
        return it != dictionary.end() && it->second == pair.value;
    }
    void CopyTo(std::vector<KeyValuePair>& array, size_t index) const {
        ForEachLive([&](const KeyValuePair& p) {
            KeyValuePair copy(p.key, dictionary.at(p.key));
            if (index < array.size())
                array[index] = std::move(copy);
            else
                array.push_back(std::move(copy));
            ++index;
        });
    }
    std::unordered_map<TK, TV> BuildNativeDictionary() const { return dictionary; }
    std::unordered_map<TK, TV> BuiltNativeDictionary() const { return dictionary; }
    const std::vector<KeyValuePair>& Pairs() const { return pairs; }

    // ---- changes, keeping the list, the lookup and the indices in step
    void Add(const TK& key, TV value) {
        if (dictionary.count(key))
            throw std::invalid_argument("SerializedDictionary: the key is already present");
        pairs.emplace_back(key, value);
        dictionary.emplace(key, std::move(value));
        indexByKey[key] = static_cast<int32_t>(pairs.size() - 1);
    }
    // The indexer's write.
    void Set(const TK& key, TV value) {
        dictionary[key] = value;
        auto it = indexByKey.find(key);
        if (it != indexByKey.end()) {
            pairs[it->second] = KeyValuePair(key, std::move(value));
        } else {
            pairs.emplace_back(key, std::move(value));
            indexByKey[key] = static_cast<int32_t>(pairs.size() - 1);
        }
    }
    bool Remove(const TK& key) {
        if (!dictionary.count(key)) return false;
        int32_t index = indexByKey.at(key);
        pairs.erase(pairs.begin() + index);
        // Every recorded position past the removed pair moves down by one. (Only recorded
        // positions: a later repeat of an earlier key has no entry of its own to shift.)
        for (auto& [k, i] : indexByKey)
            if (i > index) --i;
        indexByKey.erase(key);
        dictionary.erase(key);
        return true;
    }
    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.key); }
    void Clear() {
        pairs.clear();
        dictionary.clear();
        indexByKey.clear();
    }

    // Rebuilds the lookup from the list; runs after the authored list has been read.
    void OnAfterDeserialize() {
        dictionary.clear();
        indexByKey.clear();
        for (size_t i = 0; i < pairs.size(); ++i) {
            const KeyValuePair& p = pairs[i];
            if (!IsKeyPresent(p.key) || dictionary.count(p.key)) continue;
            dictionary.emplace(p.key, p.value);
            indexByKey.emplace(p.key, static_cast<int32_t>(i));
        }
    }
    // The authored list, as read from a file (the lookup is rebuilt by the reader).
    std::vector<KeyValuePair>& authoredPairs() { return pairs; }

private:
    template <class F>
    void ForEachLive(F&& f) const {
        for (size_t i = 0; i < pairs.size(); ++i) {
            auto it = indexByKey.find(pairs[i].key);
            if (IsKeyPresent(pairs[i].key) && it != indexByKey.end() &&
                it->second == static_cast<int32_t>(i))
                f(pairs[i]);
        }
    }

    std::vector<KeyValuePair> pairs;
    std::unordered_map<TK, TV> dictionary;
    std::unordered_map<TK, int32_t> indexByKey;
};

}  // namespace varnholt
