/*
 * Reads typed values out of one decoded object node by member index and throws
 * SerializationException when the stored type does not fit. The integer, Boolean and string
 * getters hand the value to a converter, and the list getters reuse those converters for each
 * element; the index passed along names the member in the error text, not the element. A reader
 * made from a parent draws on the parent's budget of values, which limits the total decoded from
 * one stream.
 */
#include "game/savedata/SerializationReader.h"

#include <cmath>
#include <limits>

namespace varnholt {

using nrbf::Node;
using nrbf::PrimitiveType;

namespace {
// Boolean does not count as integral, so a stored true cannot be read as a number.
bool IsIntegral(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Int64: return true;
        default: return false;
    }
}
}  // namespace

// Starts a new budget and charges the object's own members to it, as for the root of a stream.
SerializationReader::SerializationReader(const Node& object)
    : _object(object), _budget(std::make_shared<size_t>(kMaxDecodedValues)) {
    if (object.kind != Node::Kind::Object || !object.info)
        throw SerializationException("a record that is not an object");
    Spend(object.values.size());
}

// For a nested record. The budget is the parent's own counter, not a copy, so what one child
// spends is gone for its siblings too.
SerializationReader::SerializationReader(const Node& object, const SerializationReader& parent)
    : _object(object), _budget(parent._budget) {
    if (object.kind != Node::Kind::Object || !object.info)
        throw SerializationException("a record that is not an object");
    Spend(object.values.size());
}

void SerializationReader::Spend(size_t values) const {
    // Compared before subtracting, because size_t would wrap below zero. With 10 left, an object
    // of 4 members leaves 6 and a list of 7 then throws. A node that is referenced twice is
    // charged each time it is read.
    if (values > *_budget) throw SerializationException("the stream asks for too many values");
    *_budget -= values;
}

const std::string& SerializationReader::className() const { return _object.info->name; }

const std::string& SerializationReader::memberName(size_t i) const {
    return _object.info->memberNames.at(i);
}

const nrbf::Value& SerializationReader::Value(size_t i) const { return _object.values.at(i); }

// Does not return: callers go straight on to use the pointer or value they have just tested.
void SerializationReader::WrongType(size_t i, const char* expected) const {
    throw SerializationException("Member '" + memberName(i) + "' of " + className() + " is not " +
                                 expected + ".");
}

int32_t SerializationReader::GetInt32(const std::string& name) const {
    int index = _object.MemberIndex(name);
    // A missing key is an error here, whereas MemberReader leaves the field at its default.
    if (index < 0) throw SerializationException("Member '" + name + "' was not found.");
    return Int32At(static_cast<size_t>(index));
}

int32_t SerializationReader::ToInt32(const nrbf::Value& v, size_t i) const {
    // Other integer widths are accepted as long as the value fits: an Int64 of 7 passes, while
    // 3000000000 exceeds 2147483647 and throws instead of being cut down.
    if (v.kind != nrbf::Value::Kind::Primitive || !IsIntegral(v.primitive) ||
        v.integer < std::numeric_limits<int32_t>::min() ||
        v.integer > std::numeric_limits<int32_t>::max())
        WrongType(i, "an Int32");
    return static_cast<int32_t>(v.integer);
}

bool SerializationReader::ToBoolean(const nrbf::Value& v, size_t i) const {
    if (v.kind != nrbf::Value::Kind::Primitive || v.primitive != PrimitiveType::Boolean)
        WrongType(i, "a Boolean");
    return v.integer != 0;
}

std::string SerializationReader::ToString(const nrbf::Value& v, size_t i) const {
    // A null string reads as empty text, also as an element of a list.
    if (v.kind == nrbf::Value::Kind::Null) return std::string();
    const Node* n = v.target();
    if (!n || n->kind != Node::Kind::String) WrongType(i, "a String");
    return n->text;
}

int32_t SerializationReader::EnumValue(const nrbf::Value& v, size_t i) const {
    if (v.kind == nrbf::Value::Kind::Primitive) return ToInt32(v, i);
    const Node* n = v.target();
    // An enumeration is stored either as a bare integer or as an object whose single member is
    // value__, the field name .NET gives to an enumeration's number.
    if (!n || n->kind != Node::Kind::Object || n->values.size() != 1 ||
        n->MemberIndex("value__") != 0)
        WrongType(i, "an enumeration");
    return ToInt32(n->values[0], i);
}

int32_t SerializationReader::Int32At(size_t i) const { return ToInt32(Value(i), i); }

float SerializationReader::SingleAt(size_t i) const {
    const nrbf::Value& v = Value(i);
    // A Double is accepted and narrowed to float; an integer is refused.
    if (v.kind != nrbf::Value::Kind::Primitive ||
        (v.primitive != PrimitiveType::Single && v.primitive != PrimitiveType::Double))
        WrongType(i, "a Single");
    return static_cast<float>(v.real);
}

bool SerializationReader::BooleanAt(size_t i) const { return ToBoolean(Value(i), i); }

std::string SerializationReader::StringAt(size_t i) const { return ToString(Value(i), i); }

const Node& SerializationReader::Array(size_t i) const {
    const Node* n = Value(i).target();
    if (!n || n->kind != Node::Kind::Array) WrongType(i, "a list");
    return *n;
}

std::vector<std::string> SerializationReader::StringListAt(size_t i) const {
    std::vector<std::string> out;
    if (Value(i).kind == nrbf::Value::Kind::Null) return out;
    // Charged before copying, so a list beyond the budget fails before its elements are converted.
    Spend(Array(i).values.size());
    for (const nrbf::Value& v : Array(i).values) out.push_back(ToString(v, i));
    return out;
}

std::vector<int32_t> SerializationReader::Int32ListAt(size_t i) const {
    std::vector<int32_t> out;
    if (Value(i).kind == nrbf::Value::Kind::Null) return out;
    Spend(Array(i).values.size());
    // A null element throws here, as it is not an integer.
    for (const nrbf::Value& v : Array(i).values) out.push_back(ToInt32(v, i));
    return out;
}

std::vector<const Node*> SerializationReader::ObjectElements(size_t i) const {
    std::vector<const Node*> out;
    if (Value(i).kind == nrbf::Value::Kind::Null) return out;
    Spend(Array(i).values.size());
    for (const nrbf::Value& v : Array(i).values) {
        // Null elements are dropped, so the result can be shorter than the stored list: a, null, b
        // gives two nodes but costs three values.
        if (v.kind == nrbf::Value::Kind::Null) continue;
        const Node* n = v.target();
        if (!n || n->kind != Node::Kind::Object) WrongType(i, "a list of records");
        // Points to a node of the decoded document, so the document must outlive the result.
        out.push_back(n);
    }
    return out;
}

// A map is an object with two arrays, Keys and Values, where entry n of one belongs to entry n of
// the other. The outputs are assigned only after the checks have passed; a null map leaves them as
// they were passed in.
void SerializationReader::MapEntries(size_t i, std::vector<nrbf::Value>& keys,
                                     std::vector<nrbf::Value>& values) const {
    if (Value(i).kind == nrbf::Value::Kind::Null) return;
    const Node* map = Value(i).target();
    if (!map || map->kind != Node::Kind::Object) WrongType(i, "a map");
    int k = map->MemberIndex("Keys"), v = map->MemberIndex("Values");
    if (k < 0 || v < 0) WrongType(i, "a map");
    const Node* keyArray = map->values[k].target();
    const Node* valueArray = map->values[v].target();
    if (!keyArray || !valueArray || keyArray->kind != Node::Kind::Array ||
        valueArray->kind != Node::Kind::Array ||
        keyArray->values.size() != valueArray->values.size())
        WrongType(i, "a map");
    // A pair counts as two values, so 3 pairs cost 6.
    Spend(2 * keyArray->values.size());
    keys = keyArray->values;
    values = valueArray->values;
}

}  // namespace varnholt
