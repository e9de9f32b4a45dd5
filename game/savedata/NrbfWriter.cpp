/*
 * Turns a document's graph into bytes breadth first, starting from the root. A node met by
 * reference gets an id and joins a queue, and the main loop writes each queued node as a top-level
 * record, so shared and cyclic nodes come out once. Strings and inline objects are written where
 * they are met instead. Library records are emitted just ahead of the record that first needs
 * them, and a class already described is named by the id of its first record. Objects, strings and
 * libraries draw their ids from one counter.
 */
#include "game/savedata/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <unordered_map>

namespace varnholt::nrbf {

namespace {

// Good for one Write, which moves the output away. It keeps pointers to the document's nodes and
// class infos, so the document must not change meanwhile.
class StreamWriter {
public:
    explicit StreamWriter(const Document& doc) : _doc(doc) {}

    std::vector<uint8_t> Write() {
        if (!_doc.root || _doc.root->kind != Node::Kind::Object)
            throw SerializationException("the root is not an object");
        Byte(RecordType::SerializedStreamHeader);
        Int32(1);   // root id: the root always gets the first id
        Int32(-1);  // header id
        Int32(1);
        Int32(0);
        // Must come before anything else that takes an id, because the header has already named
        // the root as 1.
        IdOf(_doc.root);
        // Writing a node may queue more nodes. The loop still ends, because IdOf queues a node
        // only the first time it is seen.
        while (!_queue.empty()) {
            const Node* node = _queue.front();
            _queue.pop_front();
            WriteNode(node);
        }
        Byte(RecordType::MessageEnd);
        return std::move(_out);
    }

private:
    void Byte(uint8_t b) { _out.push_back(b); }
    void Byte(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Int32(int32_t v) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) _out.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void Raw(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        _out.insert(_out.end(), b, b + n);
    }
    // Writes the length in groups of 7 bits, lowest first, with the high bit set on all but the
    // last. For 300 the cast keeps AC, and the remaining 2 ends the prefix.
    void String(const std::string& s) {
        if (s.size() > 0x7fffffff) throw SerializationException("text too long");
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            Byte(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<uint8_t>(n));
        Raw(s.data(), s.size());
    }

    int32_t NewId() { return _nextId++; }
    // The id of a referenced node, queuing it on first sight.
    int32_t IdOf(const Node* node) {
        // The id is recorded before the node is written, so a node that refers back to itself
        // finds it here and is not queued again.
        auto it = _ids.find(node);
        if (it != _ids.end()) return it->second;
        int32_t id = NewId();
        _ids.emplace(node, id);
        _queue.push_back(node);
        return id;
    }
    // Writes a BinaryLibrary record as a side effect on first use. It must therefore be called
    // before the first byte of the record that needs the id, never in the middle of it.
    int32_t LibraryStreamId(int32_t docId) {
        auto it = _libraries.find(docId);
        if (it != _libraries.end()) return it->second;
        const std::string* name = _doc.LibraryName(docId);
        if (!name) throw SerializationException("unknown library " + std::to_string(docId));
        int32_t id = NewId();
        _libraries.emplace(docId, id);
        Byte(RecordType::BinaryLibrary);
        Int32(id);
        String(*name);
        return id;
    }

    void WriteNode(const Node* node) {
        switch (node->kind) {
            case Node::Kind::Object: WriteObject(node, _ids.at(node)); break;
            case Node::Kind::Array: WriteArray(node, _ids.at(node)); break;
            case Node::Kind::String:
                Byte(RecordType::BinaryObjectString);
                Int32(_ids.at(node));
                String(node->text);
                break;
        }
    }

    // Writes a queued object under its known id, or an inline one under a fresh id from
    // ElementRecord.
    void WriteObject(const Node* node, int32_t id) {
        const ClassInfo& info = *node->info;
        // The writer needs a type for each member, so an object read from a record without type
        // information is refused here.
        if (info.memberTypes.size() != info.memberNames.size() ||
            node->values.size() != info.memberNames.size())
            throw SerializationException("class " + info.name + " has mismatched members");
        // Libraries must come before the class record that names them.
        std::vector<int32_t> memberLibraries;
        // For an inline object the library record lands in the member slot just ahead of the class
        // record, an order that Record in the reader accepts.
        for (const MemberType& t : info.memberTypes)
            memberLibraries.push_back(
                t.binaryType == BinaryType::Class ? LibraryStreamId(t.libraryId) : 0);
        int32_t classLibrary = info.libraryId ? LibraryStreamId(info.libraryId) : 0;

        bool known = false;
        for (auto& [seen, metadataId] : _classes) {
            // Compares name, members, types and library by value, so equal class infos built
            // separately share one description.
            if (*seen == info) {
                Byte(RecordType::ClassWithId);
                Int32(id);
                Int32(metadataId);
                known = true;
                break;
            }
        }
        if (!known) {
            // Added before the member values are written, so a nested object of the same class can
            // already point back to this record.
            _classes.emplace_back(&info, id);
            Byte(info.libraryId ? RecordType::ClassWithMembersAndTypes
                                : RecordType::SystemClassWithMembersAndTypes);
            Int32(id);
            String(info.name);
            Int32(static_cast<int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) String(name);
            for (const MemberType& t : info.memberTypes) Byte(static_cast<uint8_t>(t.binaryType));
            // A second loop, because the type bytes of all members precede the extra data of any.
            for (size_t i = 0; i < info.memberTypes.size(); ++i)
                AdditionalInfo(info.memberTypes[i], memberLibraries[i]);
            if (info.libraryId) Int32(classLibrary);
        }
        for (size_t i = 0; i < node->values.size(); ++i)
            MemberValue(info.memberTypes[i], node->values[i]);
    }

    // Takes the library's stream id as an argument, since t.libraryId is the document's own number
    // and may differ.
    void AdditionalInfo(const MemberType& t, int32_t streamLibrary) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: Byte(static_cast<uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: String(t.className); break;
            case BinaryType::Class:
                String(t.className);
                Int32(streamLibrary);
                break;
            default: break;
        }
    }

    // Writes the bare value with no type byte. The type check matters because a value of another
    // width would shift everything after it.
    void Primitive(PrimitiveType type, const Value& v) {
        if (v.kind != Value::Kind::Primitive || v.primitive != type)
            throw SerializationException("a primitive member holds another kind of value");
        switch (type) {
            case PrimitiveType::Boolean: Byte(v.integer ? 1 : 0); break;
            case PrimitiveType::Int32: Int32(static_cast<int32_t>(v.integer)); break;
            case PrimitiveType::Single: {
                float f = static_cast<float>(v.real);
                Raw(&f, 4);
                break;
            }
            case PrimitiveType::Double: Raw(&v.real, 8); break;
            case PrimitiveType::Int64: Raw(&v.integer, 8); break;
            default: throw SerializationException("primitive type not written by this game");
        }
    }

    void MemberValue(const MemberType& t, const Value& v) {
        if (t.binaryType == BinaryType::Primitive) return Primitive(t.primitive, v);
        ElementRecord(v);
    }

    // A value that is a record of its own: null, a string, an inline object or a reference.
    void ElementRecord(const Value& v) {
        if (v.kind == Value::Kind::Null) return Byte(RecordType::ObjectNull);
        const Node* node = v.target();
        // Reached by a primitive, and also by a node or reference value whose pointer is null.
        if (!node) throw SerializationException("a reference member holds a primitive");
        // Strings go in place with a new id each time, so one string node used in two slots is
        // written twice and reads back as two nodes.
        if (node->kind == Node::Kind::String) {
            Byte(RecordType::BinaryObjectString);
            Int32(NewId());
            String(node->text);
        } else if (node->inlineValue && node->kind == Node::Kind::Object) {
            // The fresh id is not entered in _ids, so an inline object used in two slots is
            // written out in both.
            WriteObject(node, NewId());
        } else {
            // Only the id goes here; the object's own record follows once the queue reaches it.
            Byte(RecordType::MemberReference);
            Int32(IdOf(node));
        }
    }

    void WriteArray(const Node* node, int32_t id) {
        const MemberType& t = node->elementType;
        int32_t length = static_cast<int32_t>(node->values.size());
        switch (t.binaryType) {
            case BinaryType::Primitive:
                Byte(RecordType::ArraySinglePrimitive);
                Int32(id);
                Int32(length);
                Byte(static_cast<uint8_t>(t.primitive));
                for (const Value& v : node->values) Primitive(t.primitive, v);
                return;
            case BinaryType::String:
                Byte(RecordType::ArraySingleString);
                Int32(id);
                Int32(length);
                break;
            case BinaryType::Object:
                Byte(RecordType::ArraySingleObject);
                Int32(id);
                Int32(length);
                break;
            case BinaryType::Class: {
                // Fetched before the array's record byte, as the call may write a library record
                // of its own.
                int32_t library = LibraryStreamId(t.libraryId);
                Byte(RecordType::BinaryArray);
                Int32(id);
                Byte(0);  // single
                Int32(1);
                Int32(length);
                Byte(static_cast<uint8_t>(BinaryType::Class));
                AdditionalInfo(t, library);
                break;
            }
            default: throw SerializationException("array element type not written by this game");
        }
        // Nulls are written one record each, without using the run records that the reader also
        // understands.
        for (const Value& v : node->values) ElementRecord(v);
    }

    const Document& _doc;
    std::vector<uint8_t> _out;
    int32_t _nextId = 1;
    // Holds only nodes that went through IdOf; WriteNode relies on finding each queued node here.
    std::unordered_map<const Node*, int32_t> _ids;
    // From the document's library id to the id given in the stream.
    std::unordered_map<int32_t, int32_t> _libraries;
    // Each distinct class written so far, with the id of the object that described it.
    std::vector<std::pair<const ClassInfo*, int32_t>> _classes;
    std::deque<const Node*> _queue;
};
}  // namespace

std::vector<uint8_t> WriteStream(const Document& document) {
    return StreamWriter(document).Write();
}

}  // namespace varnholt::nrbf
