// Sections: Bytes, Arena, Type information, Records.
#include "game/savedata/NrbfReader.h"

#include <cstring>
#include <unordered_map>

namespace varnholt::nrbf {

namespace {
// The offset goes into the message, so callers save the position before a read when they want the
// fault to name the start of a field rather than its end.
[[noreturn]] void Fail(const std::string& what, size_t offset) {
    throw SerializationException(what + " at byte " + std::to_string(offset));
}

// A forward cursor over the caller's bytes that fills the document in a single pass. It keeps only
// a pointer to the data and references to the document and limits, so all three must outlive Read.
// References stay as bare ids until the whole stream has been seen.
class StreamReader {
public:
    StreamReader(const uint8_t* data, size_t size, Document& doc, const ReadLimits& limits)
        : _p(data), _size(size), _doc(doc), _limits(limits) {}

    // Reads the header, then top-level records at depth 0 until MessageEnd, and only then links
    // references and looks up the root. The document's root is set last, so a read that throws
    // leaves it as it was. Bytes after MessageEnd are not looked at.
    void Read() {
        if (NextRecordType() != RecordType::SerializedStreamHeader)
            Fail("not a serialization stream (no header)", 0);
        int32_t rootId = Int32();
        Int32();  // header id
        int32_t major = Int32(), minor = Int32();
        if (major != 1 || minor != 0) Fail("unsupported stream version", _pos);
        for (;;) {
            RecordType type = NextRecordType();
            if (type == RecordType::MessageEnd) break;
            // A library record is taken in together with the record after it, so one standing
            // directly before MessageEnd ends in the unknown-record fault.
            Value v = Record(type, 0, nullptr);
            if (v.kind != Value::Kind::Node)
                Fail("a top-level record that is not an object, array or string", _pos);
        }
        // Has to wait for MessageEnd, because a reference may name an object whose record comes
        // later in the stream.
        Resolve();
        auto it = _byId.find(rootId);
        if (it == _byId.end() || it->second->kind != Node::Kind::Object)
            throw SerializationException("the root object " + std::to_string(rootId) +
                                         " is missing");
        _doc.root = it->second;
    }

private:
    // [SECTION] Bytes
    void Need(size_t n) {
        // _pos never passes _size, so the subtraction cannot wrap; testing _pos + n against _size
        // instead could overflow for a large n.
        if (_size - _pos < n) Fail("unexpected end of stream", _pos);
    }
    size_t Left() const { return _size - _pos; }
    uint8_t Byte() {
        Need(1);
        return _p[_pos++];
    }
    // The cast checks nothing: a byte outside the enumeration travels on to the default case of
    // Record, which rejects it.
    RecordType NextRecordType() { return static_cast<RecordType>(Byte()); }
    // Puts the little-endian bytes together by shifts, whatever the host's byte order. The work is
    // done unsigned so that the top byte is not shifted into a sign bit.
    int32_t Int32() {
        Need(4);
        uint32_t u = uint32_t(_p[_pos]) | uint32_t(_p[_pos + 1]) << 8 |
                     uint32_t(_p[_pos + 2]) << 16 | uint32_t(_p[_pos + 3]) << 24;
        _pos += 4;
        return static_cast<int32_t>(u);
    }
    // Takes widths up to 8 bytes, since a wider one would shift past 64 bits. The result is
    // zero-extended; PrimitiveValue casts it to the narrower signed type where a sign is wanted.
    uint64_t Unsigned(size_t bytes) {
        Need(bytes);
        uint64_t u = 0;
        for (size_t i = 0; i < bytes; ++i) u |= uint64_t(_p[_pos + i]) << (8 * i);
        _pos += bytes;
        return u;
    }
    // Lengths and counts go through here, so the casts to size_t further on never see a negative
    // number.
    int32_t Count(const char* what) {
        size_t at = _pos;
        int32_t n = Int32();
        if (n < 0) Fail(std::string("negative ") + what, at);
        return n;
    }
    // The length comes in groups of 7 bits, lowest first, and a set high bit means another byte
    // follows. Bytes AC 02 give 0x2c + (2 << 7) = 300.
    std::string String() {
        size_t at = _pos;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = Byte();
            // The fifth byte supplies bits 28 and up. Allowing only its low three bits keeps the
            // length within 31 bits.
            if (i == 4 && (b & 0xf8)) Fail("text length out of range", at);
            length |= uint32_t(b & 0x7f) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) Fail("text length out of range", at);
        }
        // Comes before the string is built, so a damaged length cannot ask for more memory than
        // the stream has bytes.
        if (length > Left()) Fail("text longer than the stream", at);
        std::string s(reinterpret_cast<const char*>(_p + _pos), length);
        _pos += length;
        return s;
    }

    // [SECTION] Arena
    void CountValues(size_t n) {
        // A running total over the whole stream, so many medium arrays meet the limit just as one
        // huge array does. Callers add their count before they reserve room.
        _values += n;
        if (_values > _limits.maxValues) Fail("too many values", _pos);
    }
    // Gives a node its stream id and makes it findable by Resolve. Ids must be unique across
    // objects, arrays and strings alike, as a reference carries nothing but the number.
    Node* Register(Node* node, int32_t id, size_t at) {
        if (_doc.nodes.size() > _limits.maxNodes) Fail("too many objects", at);
        node->id = id;
        if (!_byId.emplace(id, node).second)
            Fail("object id " + std::to_string(id) + " repeated", at);
        return node;
    }
    Node* NewString(std::string s, int32_t id, size_t at) {
        return Register(_doc.NewString(std::move(s)), id, at);
    }

    // [SECTION] Type information
    PrimitiveType PrimitiveEnum() {
        size_t at = _pos;
        uint8_t b = Byte();
        // The format has no type 4, and 0 (None) cannot describe a value, so 1 to 3 and 5 to 16
        // pass.
        if (b < 1 || b > 16 || b == 4) Fail("bad primitive type " + std::to_string(b), at);
        return static_cast<PrimitiveType>(b);
    }
    BinaryType BinaryEnum() {
        size_t at = _pos;
        uint8_t b = Byte();
        if (b > 7) Fail("bad member type " + std::to_string(b), at);
        return static_cast<BinaryType>(b);
    }
    // Reads the extra data that a type byte calls for. String, Object, ObjectArray and StringArray
    // have none, so nothing is consumed for them.
    void AdditionalInfo(MemberType& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: t.primitive = PrimitiveEnum(); break;
            case BinaryType::SystemClass: t.className = String(); break;
            case BinaryType::Class:
                t.className = String();
                t.libraryId = Int32();
                break;
            default: break;
        }
    }

    // Reads a bare value with no record byte before it. The caller must already know the type,
    // from the member types, the array header or a MemberPrimitiveTyped record.
    Value PrimitiveValue(PrimitiveType type) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = type;
        switch (type) {
            case PrimitiveType::Boolean: v.integer = Byte() ? 1 : 0; break;
            case PrimitiveType::Byte: v.integer = Byte(); break;
            // The cast restores the sign: byte FF becomes -1, not 255.
            case PrimitiveType::SByte: v.integer = static_cast<int8_t>(Byte()); break;
            case PrimitiveType::Char: {
                size_t at = _pos;
                uint8_t lead = Byte();
                // The lead byte of a UTF-8 character tells how many bytes follow. The 9 marks a
                // byte that cannot start one, such as 80 to BF.
                size_t extra = lead < 0x80         ? 0
                               : (lead >> 5) == 6  ? 1
                               : (lead >> 4) == 14 ? 2
                               : (lead >> 3) == 30 ? 3
                                                   : 9;
                if (extra == 9) Fail("bad character", at);
                Need(extra);
                // The shifted mask keeps the payload bits of the lead byte: 0x1f, 0x0f or 0x07 for
                // one, two or three further bytes. For E2 82 AC the code goes 2, then 130, then
                // 8364 (U+20AC).
                uint32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
                for (size_t i = 0; i < extra; ++i) code = (code << 6) | (_p[_pos++] & 0x3f);
                v.integer = code;
                break;
            }
            case PrimitiveType::Decimal: {
                size_t at = _pos;
                v.kind = Value::Kind::Node;
                // A decimal arrives as text and becomes a String node. It has no stream id and
                // bypasses Register, so no reference can reach it and the node limit is tested
                // here instead.
                v.node = _doc.NewString(String());
                if (_doc.nodes.size() > _limits.maxNodes) Fail("too many objects", at);
                break;
            }
            case PrimitiveType::Int16: v.integer = static_cast<int16_t>(Unsigned(2)); break;
            case PrimitiveType::UInt16: v.integer = static_cast<int64_t>(Unsigned(2)); break;
            case PrimitiveType::Int32: v.integer = static_cast<int32_t>(Unsigned(4)); break;
            case PrimitiveType::UInt32: v.integer = static_cast<int64_t>(Unsigned(4)); break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: v.integer = static_cast<int64_t>(Unsigned(8)); break;
            // Stored through the unsigned side of the union, because values above the int64_t
            // maximum would not fit the signed one.
            case PrimitiveType::UInt64: v.unsignedInteger = Unsigned(8); break;
            case PrimitiveType::Single: {
                uint32_t u = static_cast<uint32_t>(Unsigned(4));
                float f;
                // Copies the bit pattern rather than converting the number; widening the float to
                // double afterwards is exact.
                std::memcpy(&f, &u, 4);
                v.real = f;
                break;
            }
            case PrimitiveType::Double: {
                uint64_t u = Unsigned(8);
                std::memcpy(&v.real, &u, 8);
                break;
            }
            default: Fail("bad primitive type", _pos);
        }
        return v;
    }

    // [SECTION] Records
    // One record: an object, array, string, reference or null. In an array, `nulls` takes the
    // count of a null run (ObjectNullMultiple); elsewhere those records are faults.
    Value Record(RecordType type, int depth, int32_t* nulls) {
        // Several libraries may stand in a row. Each is noted both in the lookup table, for
        // checking later ids, and in the document, which outlives the reader.
        while (type == RecordType::BinaryLibrary) {  // before the record it serves
            size_t at = _pos;
            int32_t id = Int32();
            std::string name = String();
            if (!_libraries.emplace(id, name).second)
                Fail("library id " + std::to_string(id) + " repeated", at);
            _doc.libraries.emplace_back(id, std::move(name));
            type = NextRecordType();
        }
        // ClassRecord and ElementArray pass depth + 1 for what they contain, so this bounds the
        // recursion and with it the call stack. With the default limit, depths 0 to 32 are read.
        if (depth > _limits.maxDepth) Fail("records nested too deeply", _pos);
        // The type byte has just been consumed, so this is the position of the record itself.
        size_t at = _pos - 1;
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return Value::Of(ClassRecord(type, depth));
            case RecordType::BinaryObjectString: {
                int32_t id = Int32();
                return Value::Of(NewString(String(), id, at));
            }
            case RecordType::BinaryArray: return Value::Of(BinaryArray(depth));
            case RecordType::MemberPrimitiveTyped: return PrimitiveValue(PrimitiveEnum());
            case RecordType::MemberReference: {
                Value v;
                // Only the id is known at this point; Resolve fills in the node and leaves the
                // kind as Reference.
                v.kind = Value::Kind::Reference;
                v.referenceId = Int32();
                return v;
            }
            case RecordType::ObjectNull: return Value::Null();
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A member slot takes exactly one value, so a run has a meaning only where
                // ElementArray passes a place for its count.
                if (!nulls) Fail("a run of nulls outside an array", at);
                *nulls = type == RecordType::ObjectNullMultiple ? Count("null run") : Byte();
                return Value::Null();
            }
            case RecordType::ArraySinglePrimitive: return Value::Of(ArraySinglePrimitive(at));
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                int32_t id = Int32();
                int32_t length = Count("array length");
                MemberType t;
                t.binaryType =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                return Value::Of(ElementArray(id, length, std::move(t), depth, at));
            }
            default: Fail("unknown record type " + std::to_string(static_cast<int>(type)), at);
        }
    }

    // Reads an object whose class is either described in the record or, for ClassWithId, taken
    // from an earlier record. Both ways end in one shared ClassInfo, which then decides how the
    // members are read.
    Node* ClassRecord(RecordType type, int depth) {
        size_t at = _pos - 1;
        int32_t id = Int32();
        std::shared_ptr<const ClassInfo> info;
        if (type == RecordType::ClassWithId) {
            int32_t metadataId = Int32();
            auto it = _classes.find(metadataId);
            if (it == _classes.end())
                Fail("class metadata " + std::to_string(metadataId) + " is unknown", at);
            info = it->second;
        } else {
            auto fresh = std::make_shared<ClassInfo>();
            fresh->name = String();
            int32_t count = Count("member count");
            // Each name takes at least its length byte, so a larger count must be false. The test
            // also bounds the resize of memberTypes below.
            if (static_cast<size_t>(count) > Left()) Fail("more members than bytes", at);
            for (int32_t i = 0; i < count; ++i) fresh->memberNames.push_back(String());
            if (type == RecordType::SystemClassWithMembersAndTypes ||
                type == RecordType::ClassWithMembersAndTypes) {
                fresh->memberTypes.resize(count);
                // The stream holds all the type bytes first and the extra data of all members
                // after them, so the two loops cannot be merged.
                for (auto& t : fresh->memberTypes) t.binaryType = BinaryEnum();
                for (auto& t : fresh->memberTypes) AdditionalInfo(t);
            }
            if (type == RecordType::ClassWithMembers ||
                type == RecordType::ClassWithMembersAndTypes) {
                size_t libAt = _pos;
                fresh->libraryId = Int32();
                if (!_libraries.count(fresh->libraryId))
                    Fail("library " + std::to_string(fresh->libraryId) + " is unknown", libAt);
            }
            info = fresh;
            // Stored before the members are read, so an object nested in this one can already name
            // this class by id.
            _classes[id] = info;
        }
        Node* node = Register(_doc.NewObject(info), id, at);
        // Anything below the top level was found inside a member slot or array element.
        // StreamWriter uses the flag to write it in place again.
        node->inlineValue = depth > 0;
        size_t count = info->memberNames.size();
        CountValues(count);
        node->values.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // A class record without types leaves memberTypes empty, and then each member is read
            // as a record of its own.
            const MemberType* t = info->memberTypes.empty() ? nullptr : &info->memberTypes[i];
            if (t && t->binaryType == BinaryType::Primitive)
                node->values.push_back(PrimitiveValue(t->primitive));
            else
                node->values.push_back(Record(NextRecordType(), depth + 1, nullptr));
        }
        return node;
    }

    Node* ArraySinglePrimitive(size_t at) {
        int32_t id = Int32();
        int32_t length = Count("array length");
        MemberType t;
        t.binaryType = BinaryType::Primitive;
        t.primitive = PrimitiveEnum();
        // Every element takes at least one byte.
        if (static_cast<size_t>(length) > Left()) Fail("array longer than the stream", at);
        // Both length tests and the value count come before the reserve, so a false length fails
        // without the memory being asked for.
        if (static_cast<size_t>(length) > _limits.maxArrayLength) Fail("array too long", at);
        CountValues(length);
        Node* node = Register(_doc.NewArray(t), id, at);
        node->values.reserve(length);
        for (int32_t i = 0; i < length; ++i) node->values.push_back(PrimitiveValue(t.primitive));
        return node;
    }

    // Reads an array of any rank into one flat list: lengths 3 and 4 give 12 elements. The
    // separate lengths are not kept.
    Node* BinaryArray(int depth) {
        size_t at = _pos - 1;
        int32_t id = Int32();
        uint8_t arrayType = Byte();
        if (arrayType > 5) Fail("bad array kind", at);
        int32_t rank = Count("array rank");
        if (rank < 1 || rank > 32) Fail("bad array rank", at);
        uint64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            total *= static_cast<uint64_t>(Count("array length"));
            // Tested after each factor, not at the end, so the product stays small: with the
            // default limit it is at most 2^20 before being multiplied by a 31-bit length and
            // cannot overflow.
            if (total > _limits.maxArrayLength) Fail("array too long", at);
        }
        // Kinds 3 to 5 carry one lower bound per dimension. The values are dropped, but they must
        // be consumed to reach the element type.
        if (arrayType >= 3)
            for (int32_t i = 0; i < rank; ++i) Int32();  // lower bounds
        MemberType t;
        t.binaryType = BinaryEnum();
        AdditionalInfo(t);
        if (t.binaryType == BinaryType::Class && !_libraries.count(t.libraryId))
            Fail("library " + std::to_string(t.libraryId) + " is unknown", at);
        // Primitive elements lie in the stream as bare values, with no record byte that
        // ElementArray could read.
        if (t.binaryType == BinaryType::Primitive) {
            if (total > Left()) Fail("array longer than the stream", at);
            CountValues(total);
            Node* node = Register(_doc.NewArray(t), id, at);
            node->values.reserve(total);
            for (uint64_t i = 0; i < total; ++i)
                node->values.push_back(PrimitiveValue(t.primitive));
            return node;
        }
        return ElementArray(id, static_cast<int32_t>(total), std::move(t), depth, at);
    }

    // Elements that are records of their own (strings, objects, references, nulls).
    Node* ElementArray(int32_t id, int32_t length, MemberType t, int depth, size_t at) {
        if (static_cast<size_t>(length) > _limits.maxArrayLength) Fail("array too long", at);
        CountValues(length);
        Node* node = Register(_doc.NewArray(std::move(t)), id, at);
        // Null runs can stand for many elements in few bytes: never reserve past the bytes.
        node->values.reserve(std::min<size_t>(length, Left()));
        // Counts elements, not records, since one null run fills many slots: an array of 10 may be
        // three references and a run of 7.
        while (node->values.size() < static_cast<size_t>(length)) {
            int32_t nulls = 0;
            size_t elementAt = _pos;
            Value v = Record(NextRecordType(), depth + 1, &nulls);
            if (nulls > 0) {
                // Measured against the room still left, before the insert, so a run can neither
                // overfill the array nor grow it past its counted length.
                if (static_cast<size_t>(nulls) > length - node->values.size())
                    Fail("null run past the end of the array", elementAt);
                node->values.insert(node->values.end(), nulls, Value::Null());
            } else {
                node->values.push_back(v);
            }
        }
        return node;
    }

    // Turns ids into pointers across all nodes. It follows no links, so cycles in the graph do no
    // harm.
    void Resolve() {
        for (auto& node : _doc.nodes)
            for (Value& v : node->values) {
                if (v.kind != Value::Kind::Reference) continue;
                auto it = _byId.find(v.referenceId);
                if (it == _byId.end())
                    throw SerializationException("reference to missing object " +
                                                 std::to_string(v.referenceId));
                v.node = it->second;
            }
    }

    const uint8_t* _p;
    size_t _size;
    size_t _pos = 0;
    Document& _doc;
    const ReadLimits& _limits;
    size_t _values = 0;
    // Does not own the nodes; the document does.
    std::unordered_map<int32_t, Node*> _byId;
    // Keyed by the id of the object whose record first described the class, which is the number a
    // ClassWithId record quotes.
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> _classes;
    std::unordered_map<int32_t, std::string> _libraries;
};
}  // namespace

// Expects a fresh document: nodes already in it would count towards the limit, and Resolve would
// walk them too. After an exception the document may hold part of the graph.
void ReadStream(const uint8_t* data, size_t size, Document& document, const ReadLimits& limits) {
    StreamReader(data, size, document, limits).Read();
}

}  // namespace varnholt::nrbf
