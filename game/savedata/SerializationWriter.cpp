/*
 * Builds the node graph of one saved record. Each typed method turns its value into a Value,
 * making nodes in the shared document where needed, and hands it with a MemberType to Add, which
 * appends name, type and value side by side. Nested records get a writer of their own, while enums
 * and maps are built here as small class nodes. Members keep the order of the calls.
 */
#include "game/savedata/SerializationWriter.h"

#include "game/savedata/SerializableData.h"

namespace varnholt {

using nrbf::BinaryType;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

namespace {
MemberType Primitive(PrimitiveType p) {
    MemberType t;
    t.binaryType = BinaryType::Primitive;
    t.primitive = p;
    return t;
}
MemberType Class(std::string name, int32_t library) {
    MemberType t;
    t.binaryType = BinaryType::Class;
    t.className = std::move(name);
    t.libraryId = library;
    return t;
}
MemberType Simple(BinaryType b) {
    MemberType t;
    t.binaryType = b;
    return t;
}
}  // namespace

// Works on a copy of the object's ClassInfo, so adding members cannot change one that other nodes
// share. A class name set beforehand is carried over.
SerializationWriter::SerializationWriter(nrbf::Document& document, nrbf::Node& object,
                                         int32_t libraryId)
    : _document(document), _object(object), _libraryId(libraryId) {
    _info = std::make_shared<nrbf::ClassInfo>();
    if (object.info) *_info = *object.info;
    _info->libraryId = libraryId;
    _object.info = _info;
}

// The name is checked first, so a duplicate throws while the three lists are still in step, with
// index n meaning the same member in each. The value's node has already been built by then.
void SerializationWriter::Add(const std::string& name, MemberType type, Value value) {
    if (_object.MemberIndex(name) >= 0)
        throw SerializationException("Member '" + name + "' was already added.");
    _info->memberNames.push_back(name);
    _info->memberTypes.push_back(std::move(type));
    _object.values.push_back(value);
}

void SerializationWriter::AddInt32(const std::string& name, int32_t value) {
    Add(name, Primitive(PrimitiveType::Int32), Value::Int32(value));
}

void SerializationWriter::AddSingle(const std::string& name, float value) {
    Add(name, Primitive(PrimitiveType::Single), Value::Single(value));
}

void SerializationWriter::AddBoolean(const std::string& name, bool value) {
    Add(name, Primitive(PrimitiveType::Boolean), Value::Boolean(value));
}

void SerializationWriter::AddString(const std::string& name, const std::string& value) {
    Add(name, Simple(BinaryType::String), Store(value));
}

// An enum becomes a class node with one Int32 member: value 2 is an object of typeName holding
// value__ = 2. Each call makes a new node, even for a repeated value.
nrbf::Node* SerializationWriter::EnumNode(const char* typeName, int32_t value) {
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = typeName;
    info->memberNames = {"value__"};
    info->memberTypes = {Primitive(PrimitiveType::Int32)};
    info->libraryId = _libraryId;
    nrbf::Node* node = _document.NewObject(std::move(info));
    node->inlineValue = true;
    node->values.push_back(Value::Int32(value));
    return node;
}

void SerializationWriter::AddEnum(const std::string& name, const char* typeName, int32_t value) {
    Add(name, Class(typeName, _libraryId), Value::Of(EnumNode(typeName, value)));
}

// The name must be in the ClassInfo before the nested writer copies it. That writer has its own
// member list, so inner and outer records may use the same key.
nrbf::Node* SerializationWriter::ObjectNode(const SerializableData& value) {
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = value.className();
    nrbf::Node* node = _document.NewObject(std::move(info));
    SerializationWriter nested(_document, *node, _libraryId);
    value.GetObjectData(nested);
    return node;
}

void SerializationWriter::AddObject(const std::string& name, const SerializableData& value) {
    Add(name, Class(value.className(), _libraryId), Value::Of(ObjectNode(value)));
}

void SerializationWriter::AddStringList(const std::string& name,
                                        const std::vector<std::string>& values) {
    nrbf::Node* array = _document.NewArray(Simple(BinaryType::String));
    for (const std::string& v : values) array->values.push_back(Store(v));
    Add(name, Simple(BinaryType::StringArray), Value::Of(array));
}

void SerializationWriter::AddInt32List(const std::string& name,
                                       const std::vector<int32_t>& values) {
    nrbf::Node* array = _document.NewArray(Primitive(PrimitiveType::Int32));
    for (int32_t v : values) array->values.push_back(Value::Int32(v));
    MemberType t = Primitive(PrimitiveType::Int32);
    t.binaryType = BinaryType::PrimitiveArray;
    Add(name, t, Value::Of(array));
}

// The element type comes from className and not from the items, so an empty list is still typed.
// The pointers must not be null, as each is dereferenced.
void SerializationWriter::AddObjectList(const std::string& name, const std::string& className,
                                        const std::vector<const SerializableData*>& values) {
    nrbf::Node* array = _document.NewArray(Class(className, _libraryId));
    for (const SerializableData* v : values) array->values.push_back(Value::Of(ObjectNode(*v)));
    Add(name, Class(className + "[]", _libraryId), Value::Of(array));
}

// Entry n of keys belongs to entry n of values, so both need the same length and order.
void SerializationWriter::AddMap(const std::string& name, const char* keyType, MemberType valueType,
                                 const std::vector<int32_t>& keys,
                                 const std::vector<Value>& values) {
    // String is told by its binary type, so that is tested before the primitive. With keyType
    // "eKind" and Boolean values the class name becomes SaveMap`2[[eKind],[System.Boolean]].
    std::string valueName = valueType.binaryType == BinaryType::String      ? "System.String"
                            : valueType.primitive == PrimitiveType::Boolean ? "System.Boolean"
                                                                            : "System.Int32";
    std::string className = std::string("SaveMap`2[[") + keyType + "],[" + valueName + "]]";

    nrbf::Node* keyArray = _document.NewArray(Class(keyType, _libraryId));
    for (int32_t k : keys) keyArray->values.push_back(Value::Of(EnumNode(keyType, k)));
    nrbf::Node* valueArray = _document.NewArray(valueType);
    valueArray->values = values;
    // valueType describes one element but the member holds an array: String turns into
    // StringArray, and Primitive with Boolean into PrimitiveArray with Boolean.
    MemberType valuesMember =
        valueType.binaryType == BinaryType::String ? Simple(BinaryType::StringArray) : valueType;
    if (valuesMember.binaryType == BinaryType::Primitive)
        valuesMember.binaryType = BinaryType::PrimitiveArray;

    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = className;
    info->memberNames = {"Keys", "Values"};
    info->memberTypes = {Class(std::string(keyType) + "[]", _libraryId), valuesMember};
    info->libraryId = _libraryId;
    nrbf::Node* map = _document.NewObject(std::move(info));
    // Must follow the order of memberNames and memberTypes above, since this node is filled
    // without Add.
    map->values = {Value::Of(keyArray), Value::Of(valueArray)};
    Add(name, Class(className, _libraryId), Value::Of(map));
}

}  // namespace varnholt
