// What a record's DeserializeValues reads from: the stored members of one class record, in
// stored order, with typed conversions. A value of the wrong type fails the whole read
// (SerializationException); the record decides which keys it knows.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/savedata/NrbfDocument.h"

namespace varnholt {

class SerializationReader {
public:
    // Values decoded from one stream, all readers of it together. Streams can share one list
    // among many records by reference, so this caps the work a small file can ask for.
    static constexpr size_t kMaxDecodedValues = size_t(1) << 20;

    explicit SerializationReader(const nrbf::Node& object);
    // A reader of a record nested in `parent`'s stream, sharing its budget.
    SerializationReader(const nrbf::Node& object, const SerializationReader& parent);

    const std::string& className() const;
    size_t memberCount() const { return _object.values.size(); }
    const std::string& memberName(size_t i) const;
    // The named member as an integer; a missing one fails with "Member '<name>' was not found."
    int32_t GetInt32(const std::string& name) const;

    int32_t Int32At(size_t i) const;
    float SingleAt(size_t i) const;
    bool BooleanAt(size_t i) const;
    std::string StringAt(size_t i) const;
    template <class E>
    requires std::is_enum_v<E> E EnumAt(size_t i)
    const { return static_cast<E>(EnumValue(Value(i), i)); }
    std::vector<std::string> StringListAt(size_t i) const;
    std::vector<int32_t> Int32ListAt(size_t i) const;
    // Each element is read as a record of its own (defaults, stored values, upgrade); null
    // elements are left out.
    template <class T>
    std::vector<T> ObjectListAt(size_t i) const {
        std::vector<T> out;
        for (const nrbf::Node* element : ObjectElements(i)) {
            T item;
            SerializationReader nested(*element, *this);
            item.ReadFrom(nested);
            out.push_back(std::move(item));
        }
        return out;
    }
    template <class K, class V>
    std::map<K, V> MapAt(size_t i) const {
        std::vector<nrbf::Value> keys, values;
        MapEntries(i, keys, values);
        std::map<K, V> out;
        for (size_t n = 0; n < keys.size(); ++n) {
            K key = static_cast<K>(EnumValue(keys[n], i));
            if constexpr (std::is_same_v<V, std::string>)
                out[key] = ToString(values[n], i);
            else if constexpr (std::is_same_v<V, bool>)
                out[key] = ToBoolean(values[n], i);
            else
                out[key] = ToInt32(values[n], i);
        }
        return out;
    }

private:
    const nrbf::Value& Value(size_t i) const;
    [[noreturn]] void WrongType(size_t i, const char* expected) const;
    int32_t ToInt32(const nrbf::Value& v, size_t i) const;
    bool ToBoolean(const nrbf::Value& v, size_t i) const;
    std::string ToString(const nrbf::Value& v, size_t i) const;
    int32_t EnumValue(const nrbf::Value& v, size_t i) const;
    const nrbf::Node& Array(size_t i) const;
    std::vector<const nrbf::Node*> ObjectElements(size_t i) const;
    void MapEntries(size_t i, std::vector<nrbf::Value>& keys,
                    std::vector<nrbf::Value>& values) const;

    void Spend(size_t values) const;

    const nrbf::Node& _object;
    std::shared_ptr<size_t> _budget;
};

}  // namespace varnholt
