/*
 * Builds the values and nodes of an object graph in memory. The Document owns each node it creates
 * through a unique_ptr and hands out a raw pointer, and a Value refers to a node without owning
 * it. Nodes must therefore not be used after their Document is gone.
 */
#include "game/savedata/NrbfDocument.h"

namespace varnholt::nrbf {

Value Value::Int32(int32_t v) {
    Value out;
    out.kind = Kind::Primitive;
    out.primitive = PrimitiveType::Int32;
    out.integer = v;
    return out;
}

Value Value::Boolean(bool v) {
    Value out;
    out.kind = Kind::Primitive;
    out.primitive = PrimitiveType::Boolean;
    // A boolean shares the integer field with Int32, so readers must check the primitive type to
    // tell true from 1.
    out.integer = v ? 1 : 0;
    return out;
}

Value Value::Single(float v) {
    Value out;
    out.kind = Kind::Primitive;
    out.primitive = PrimitiveType::Single;
    out.real = v;
    return out;
}

Value Value::Of(Node* n) {
    Value out;
    // A null node yields the default-constructed Value, not a node reference holding null.
    if (!n) return out;
    out.kind = Kind::Node;
    out.node = n;
    return out;
}

int Node::MemberIndex(const std::string& name) const {
    if (kind != Kind::Object || !info) return -1;
    // Bounded by both lists, so a returned index is valid in each: with five names but three
    // values, the name at index 4 gives -1. With repeated names the first wins.
    for (size_t i = 0; i < info->memberNames.size() && i < values.size(); ++i)
        if (info->memberNames[i] == name) return static_cast<int>(i);
    return -1;
}

Node* Document::NewObject(std::shared_ptr<const ClassInfo> info) {
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Object;
    node->info = std::move(info);
    nodes.push_back(std::move(node));
    // The pointer survives later additions, because growth moves the unique_ptr and not the node.
    return nodes.back().get();
}

Node* Document::NewArray(MemberType elementType) {
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::Array;
    node->elementType = std::move(elementType);
    nodes.push_back(std::move(node));
    return nodes.back().get();
}

Node* Document::NewString(std::string text) {
    auto node = std::make_unique<Node>();
    node->kind = Node::Kind::String;
    node->text = std::move(text);
    nodes.push_back(std::move(node));
    return nodes.back().get();
}

int32_t Document::AddLibrary(std::string name) {
    for (auto& [id, n] : libraries)
        if (n == name) return id;
    // A name already held keeps its id; with two libraries held, a new name gets 3.
    int32_t id = static_cast<int32_t>(libraries.size()) + 1;
    libraries.emplace_back(id, std::move(name));
    return id;
}

const std::string* Document::LibraryName(int32_t id) const {
    for (auto& [i, n] : libraries)
        if (i == id) return &n;
    return nullptr;
}

}  // namespace varnholt::nrbf
