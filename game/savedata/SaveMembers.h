// One list of a record's stored members for both directions. A record names each key once, with
// the field it stores, in a static template `Members(self, io)`; SerializeValues passes a
// MemberWriter (members added in list order), DeserializeValues a MemberReader (each stored
// member of that key read into the field; a field the file lacks keeps its default).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/savedata/SerializationReader.h"
#include "game/savedata/SerializationWriter.h"

namespace varnholt {

class MemberWriter {
public:
    explicit MemberWriter(SerializationWriter& writer) : _writer(writer) {}

    void operator()(const std::string& key, int32_t value) { _writer.AddInt32(key, value); }
    void operator()(const std::string& key, float value) { _writer.AddSingle(key, value); }
    void operator()(const std::string& key, bool value) { _writer.AddBoolean(key, value); }
    void operator()(const std::string& key, const std::string& value) {
        _writer.AddString(key, value);
    }
    template <class E>
    requires std::is_enum_v<E>
    void operator()(const std::string& key, E value) { _writer.AddEnum(key, value); }
    void operator()(const std::string& key, const std::vector<std::string>& values) {
        _writer.AddStringList(key, values);
    }
    void operator()(const std::string& key, const std::vector<int32_t>& values) {
        _writer.AddInt32List(key, values);
    }
    template <class T>
    requires std::is_base_of_v<SerializableData, T>
    void operator()(const std::string& key, const std::vector<T>& values) {
        _writer.AddObjectList(key, values);
    }
    template <class K, class V>
    void operator()(const std::string& key, const std::map<K, V>& values) {
        _writer.AddMap(key, values);
    }

private:
    SerializationWriter& _writer;
};

class MemberReader {
public:
    explicit MemberReader(SerializationReader& reader) : _reader(reader) {}

    template <class T>
    void operator()(const std::string& key, T& field) {
        for (size_t i = 0; i < _reader.memberCount(); ++i)
            if (_reader.memberName(i) == key) Read(i, field);
    }

private:
    void Read(size_t i, int32_t& field) { field = _reader.Int32At(i); }
    void Read(size_t i, float& field) { field = _reader.SingleAt(i); }
    void Read(size_t i, bool& field) { field = _reader.BooleanAt(i); }
    void Read(size_t i, std::string& field) { field = _reader.StringAt(i); }
    template <class E>
    requires std::is_enum_v<E>
    void Read(size_t i, E& field) { field = _reader.EnumAt<E>(i); }
    void Read(size_t i, std::vector<std::string>& field) { field = _reader.StringListAt(i); }
    void Read(size_t i, std::vector<int32_t>& field) { field = _reader.Int32ListAt(i); }
    template <class T>
    requires std::is_base_of_v<SerializableData, T>
    void Read(size_t i, std::vector<T>& field) { field = _reader.ObjectListAt<T>(i); }
    template <class K, class V>
    void Read(size_t i, std::map<K, V>& field) {
        field = _reader.MapAt<K, V>(i);
    }

    SerializationReader& _reader;
};

}  // namespace varnholt
