// An MS-NRBF object graph in memory: what NrbfWriter writes and NrbfReader reads back.
//
// Every object, array and string lives in the document's arena and is referred to by pointer,
// so a graph read from a file (which may share or even cycle references) is owned in one place.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnholt {

// The failure of any read or write of a stream; the message says what was wrong.
class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace nrbf {

// The byte that opens each record of a stream.
enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,  // a run of up to 255 nulls: one count byte
    ObjectNullMultiple = 14,     // a longer run: a 32-bit count
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                          // SystemClass, Class
    int32_t libraryId = 0;                          // Class: the document's library id

    bool operator==(const MemberType&) const = default;
};

struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the stream gave none
    int32_t libraryId = 0;                // 0: a system class
    bool operator==(const ClassInfo&) const = default;
};

struct Node;

// One member value or array element.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Node, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    union {
        int64_t integer;  // every integral primitive, booleans, chars' code points, ticks
        uint64_t unsignedInteger;
        double real;  // Single and Double
    };
    Node* node = nullptr;  // Node; after reading also the target of a Reference
    int32_t referenceId = 0;

    Value() : integer(0) {}
    static Value Null() { return Value(); }
    static Value Int32(int32_t v);
    static Value Boolean(bool v);
    static Value Single(float v);
    static Value Of(Node* n);
    // The object, array or string behind a node or reference value; nullptr otherwise.
    Node* target() const {
        return (kind == Kind::Node || kind == Kind::Reference) ? node : nullptr;
    }
};

struct Node {
    enum class Kind : uint8_t { Object, Array, String };
    Kind kind = Kind::Object;
    // Objects written inside their member slot (value types: enumerations) rather than
    // referred to; the writer honours it, the reader sets it for what it found inline.
    bool inlineValue = false;
    int32_t id = 0;                         // the stream's object id (reader only)
    std::shared_ptr<const ClassInfo> info;  // Object
    MemberType elementType;                 // Array
    std::vector<Value> values;              // Object: members in order; Array: elements
    std::string text;                       // String (also Char and Decimal primitives)

    int MemberIndex(const std::string& name) const;
};

class Document {
public:
    Node* NewObject(std::shared_ptr<const ClassInfo> info);
    Node* NewArray(MemberType elementType);
    Node* NewString(std::string text);
    // Library ids are the document's own; the writer gives them stream ids.
    int32_t AddLibrary(std::string name);
    const std::string* LibraryName(int32_t id) const;

    Node* root = nullptr;
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<std::pair<int32_t, std::string>> libraries;
};

}  // namespace nrbf
}  // namespace varnholt
