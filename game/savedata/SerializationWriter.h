// What a record's SerializeValues writes into: one member per key, in the order added, each
// with its stored type (see NrbfWriter.h for how each type is laid out in the file).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/savedata/NrbfDocument.h"
#include "game/savedata/SaveDataEnums.h"

namespace varnholt {

class SerializableData;

// Holds references to the document and the object, so both must outlive the writer. The public
// templates reduce enums, lists and maps to integers, pointers and Values, then call the private
// overloads of the same name, which build the nodes.
class SerializationWriter {
public:
    // Writes into `object`, a node of `document` whose class info this writer fills in.
    SerializationWriter(nrbf::Document& document, nrbf::Node& object, int32_t libraryId);

    void AddInt32(const std::string& name, int32_t value);
    void AddSingle(const std::string& name, float value);
    void AddBoolean(const std::string& name, bool value);
    void AddString(const std::string& name, const std::string& value);
    template <class E>
    requires std::is_enum_v<E>
    void AddEnum(const std::string& name, E value) {
        // The extra type name argument selects the private overload, so this is not a recursive
        // call.
        AddEnum(name, SaveEnumTypeName<E>::kName, static_cast<int32_t>(value));
    }
    void AddObject(const std::string& name, const SerializableData& value);
    void AddStringList(const std::string& name, const std::vector<std::string>& values);
    void AddInt32List(const std::string& name, const std::vector<int32_t>& values);
    template <class T>
    void AddObjectList(const std::string& name, const std::vector<T>& values) {
        // Pointers into `values`, needed only until the call below returns.
        std::vector<const SerializableData*> items;
        for (const T& v : values) items.push_back(&v);
        // A default-constructed T supplies the class name, so an empty list can be written too; T
        // must therefore be default-constructible.
        AddObjectList(name, T().className(), items);
    }
    template <class K, class V>
    void AddMap(const std::string& name, const std::map<K, V>& values) {
        // std::map iterates by ascending key, so equal maps give the same order. One loop fills
        // both vectors, which keeps key n beside value n.
        std::vector<int32_t> keys;
        std::vector<nrbf::Value> stored;
        for (auto& [k, v] : values) {
            keys.push_back(static_cast<int32_t>(k));
            stored.push_back(Store(v));
        }
        AddMap(name, SaveEnumTypeName<K>::kName, ValueType<V>(), keys, stored);
    }

private:
    void Add(const std::string& name, nrbf::MemberType type, nrbf::Value value);
    void AddEnum(const std::string& name, const char* typeName, int32_t value);
    void AddObjectList(const std::string& name, const std::string& className,
                       const std::vector<const SerializableData*>& values);
    void AddMap(const std::string& name, const char* keyType, nrbf::MemberType valueType,
                const std::vector<int32_t>& keys, const std::vector<nrbf::Value>& values);
    nrbf::Node* EnumNode(const char* typeName, int32_t value);
    nrbf::Node* ObjectNode(const SerializableData& value);

    // The overload follows the map's value type and must agree with ValueType below: a type added
    // to one needs its case in the other, or values would be stored under the wrong member type.
    nrbf::Value Store(int32_t v) { return nrbf::Value::Int32(v); }
    nrbf::Value Store(bool v) { return nrbf::Value::Boolean(v); }
    nrbf::Value Store(const std::string& v) { return nrbf::Value::Of(_document.NewString(v)); }
    template <class V>
    static nrbf::MemberType ValueType() {
        nrbf::MemberType t;
        if constexpr (std::is_same_v<V, std::string>) {
            t.binaryType = nrbf::BinaryType::String;
        } else {
            t.binaryType = nrbf::BinaryType::Primitive;
            // Whatever is neither string nor bool is declared as Int32.
            t.primitive =
                std::is_same_v<V, bool> ? nrbf::PrimitiveType::Boolean : nrbf::PrimitiveType::Int32;
        }
        return t;
    }

    nrbf::Document& _document;
    nrbf::Node& _object;
    // The same ClassInfo that _object.info points to, so names appended here belong to the node at
    // once.
    std::shared_ptr<nrbf::ClassInfo> _info;
    int32_t _libraryId;
};

}  // namespace varnholt
