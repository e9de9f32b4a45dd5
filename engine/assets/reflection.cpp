/*
 * Moves parsed JSON into the fields of live objects. ReadFields finds each member's FieldInfo by
 * name and calls its reader, which runs a codec that may come back here for nested records. They
 * share one ReadContext, which holds the current pointer and the first fault, while a false answer
 * travels back through the callers. References to objects are only queued during the read, and the
 * registry serves the type names found in files, so types must be registered before such a file is
 * read.
 */
#include "engine/assets/reflection.h"

#include <algorithm>
#include <optional>

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace engine {

// [SECTION] ReadContext

std::string ReadContext::PointerOf(const Path& path) {
    // The segments "doors", index 2 and "speed" give "/doors/2/speed". An empty path gives an
    // empty text, which FailAt writes as "/".
    std::string out;
    for (auto& s : path) {
        out += '/';
        out += s.isIndex ? std::to_string(s.index) : EscapePointerSegment(s.key);
    }
    return out;
}

std::string ReadContext::pointer() const { return PointerOf(_path); }

bool ReadContext::Fail(std::string_view message) { return FailAt(pointer(), message); }

bool ReadContext::FailAt(const std::string& at, std::string_view message) {
    // The innermost reader fails first and knows the exact place, so later, vaguer faults from its
    // callers must not replace it.
    if (_failed) return false;
    _failed = true;
    _error = _file + ": " + (at.empty() ? std::string("/") : at) + ": " + std::string(message);
    return false;
}

void ReadContext::DeferReference(std::string reference, Assign assign) {
    if (!allowObjectReferences) {
        // The reference codecs answer true even after this fault, so a caller must test failed()
        // as well as the result, as ReadJsonValue does.
        Fail("references to objects are only allowed in scenes and templates");
        return;
    }
    // The path is copied because the Segment objects will have popped it by the time the reference
    // is resolved. The codecs' `assign` functions hold a reference to the field itself, so the
    // record must not move until they have run.
    _pending.push_back({std::move(reference), _path, std::move(assign)});
}

void ReadContext::RunAfterResolve() {
    // The list is moved out first, so a step may call AfterResolve without disturbing this loop;
    // what it adds waits for the next call.
    auto steps = std::move(_afterResolve);
    _afterResolve.clear();
    for (auto& step : steps) step();
}

// [SECTION] TypeInfo and the registry

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // Last declaration wins so a derived class may redeclare a base field.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}
const OperationInfo* TypeInfo::FindOperation(std::string_view n) const {
    // Searched from the back like the fields, so a class that calls Base() first can redeclare
    // what it took over.
    for (auto it = operations.rbegin(); it != operations.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}
const EventInfo* TypeInfo::FindEvent(std::string_view n) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == n) return &*it;
    return nullptr;
}
// Knows only the type itself and the bases taken over with Base<>; a C++ base that Reflect does
// not declare answers false.
bool TypeInfo::IsA(std::type_index t) const {
    for (auto& [type, up] : upcasts)
        if (type == t) return true;
    return false;
}
// The stored conversion is needed because a base may lie at another address than the whole object,
// as with multiple inheritance.
void* TypeInfo::UpcastTo(std::type_index t, void* self) const {
    for (auto& [type, up] : upcasts)
        if (type == t) return up(self);
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Made on first use, so types may register from static initialisers whatever order those run
    // in.
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Add(const TypeInfo& info) {
    if (info.name.empty()) {
        Log::Error(std::string("reflected type ") + info.type.name() + " declares no name");
        return false;
    }
    auto it = _byName.find(info.name);
    if (it != _byName.end()) {
        // TypeOf keeps a single TypeInfo for each type, so the same pointer means a repeated
        // registration and another pointer a clash of names.
        if (it->second == &info) return true;
        Log::Error("two types registered under the name '" + info.name + "'");
        return false;
    }
    // Only pointers are kept, so `info` must outlive the registry; what TypeOf returns is never
    // deleted.
    _byName[info.name] = &info;
    _byType[info.type] = &info;
    return true;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Component* component) const {
    // typeid on the dereferenced pointer gives the object's actual class, not Component, and would
    // throw on null, hence the test.
    return component ? Find(typeid(*component)) : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    all.reserve(_byName.size());
    for (const auto& [name, info] : _byName) all.push_back(info);
    std::sort(all.begin(), all.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
    return all;
}

bool ReadFields(const TypeInfo& info, void* self, const Value& object, ReadContext& ctx,
                std::span<const std::string_view> skip) {
    if (!object.isObject()) return detail::TypeFault(object, "object", ctx);
    const auto& members = object.members();
    // Walks the members of the file, not the fields of the type: a field the file leaves out keeps
    // the value it had. After a fault, fields read earlier stay changed.
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string& name = members[i].first;
        bool skipped = false;
        for (std::string_view s : skip) skipped |= s == name;
        if (skipped) continue;
        // Entered before the checks, so their faults point at the member and not at the object
        // around it.
        auto at = ctx.Enter(name);
        // The members are a list that may hold a name twice. For "a", "b", "a" the fault comes at
        // the third, when the first has already been read.
        for (size_t j = 0; j < i; ++j)
            if (members[j].first == name) return ctx.Fail("repeated field '" + name + "'");
        const FieldInfo* field = info.FindField(name);
        if (!field) return ctx.Fail("unknown field '" + name + "' of " + info.name);
        if (!field->read(self, members[i].second, ctx)) {
            // A codec that forgot to say why still fails loudly.
            if (!ctx.failed()) ctx.Fail("cannot read field '" + name + "'");
            return false;
        }
    }
    return true;
}

// [SECTION] Codecs

namespace detail {

bool TypeFault(const Value& value, const char* expected, ReadContext& ctx) {
    return ctx.Fail(std::string("expected ") + expected + ", got " + Value::TypeName(value.type()));
}

bool ReadFloats(const Value& value, float* out, size_t count, ReadContext& ctx) {
    // A wrong count is a fault of the array itself, a bad element one at its index: [1, "x", 3]
    // fails at "/1". Elements before it are already written to `out`, so the colour codec reads
    // into a local array first.
    if (!value.isArray() || value.items().size() != count)
        return ctx.Fail("expected an array of " + std::to_string(count) + " numbers");
    for (size_t i = 0; i < count; ++i) {
        auto at = ctx.Enter(i);
        if (!ReadValue(value.items()[i], out[i], ctx)) return false;
    }
    return true;
}

bool ReadAssetReference(const Value& value, AssetReference& out, ReadContext& ctx) {
    out = AssetReference();
    const Value* address = &value;
    // Filled only for the object form, and kept outside the `if` so that the segment lasts to the
    // end of the function. Later faults then point at "/asset" there, and at the field itself for
    // a plain string.
    std::optional<ReadContext::Segment> at;
    if (value.isNull()) return true;
    if (value.isObject()) {
        if (value.members().size() != 1 || !(address = value.Find("asset")))
            return ctx.Fail("an asset reference is a string or { \"asset\": address }");
        at.emplace(ctx, ReadContext::PathSegment{"asset"});
    }
    if (!address->isString()) return TypeFault(*address, "asset address", ctx);
    // An empty address is accepted as no asset, and without a catalogue any address is taken
    // unchecked.
    if (!address->asString().empty() && ctx.catalogue &&
        !ctx.catalogue->Contains(address->asString()))
        return ctx.Fail("unknown asset '" + address->asString() + "'");
    out.address = address->asString();
    return true;
}

bool ReadObjectReferenceText(const Value& value, std::string& out, ReadContext& ctx) {
    out.clear();
    if (value.isNull()) return true;
    if (!value.isString()) return TypeFault(value, "object reference", ctx);
    out = value.asString();
    return true;
}

std::string FindReferencedComponent(GameObject* object, std::string_view typeName,
                                    const std::function<bool(Component*)>& accept) {
    const TypeInfo* named = nullptr;
    if (!typeName.empty()) {
        named = TypeRegistry::Instance().FindByName(typeName);
        if (!named || !named->isComponent())
            return "unknown component '" + std::string(typeName) + "'";
    }
    for (auto& c : object->components()) {
        // A named type also matches components derived from it, while a component whose class is
        // not registered is passed over. Without a name, `accept` alone decides.
        if (named) {
            const TypeInfo* actual = TypeRegistry::Instance().Of(c.get());
            if (!actual || !actual->IsA(named->type)) continue;
        }
        // `accept` stores the component as well as judging it, so the search stops at the first
        // success; a refusal moves on to the next component.
        if (accept(c.get())) return {};
    }
    return "no fitting component" +
           (typeName.empty() ? std::string() : " '" + std::string(typeName) + "'") +
           " on object '" + object->name() + "'";
}

const TypeInfo* ChooseConcreteType(const Value& value, const TypeInfo& declared, ReadContext& ctx) {
    const Value* tag = value.Find("$type");
    if (!tag) {
        // An untagged object becomes the declared type itself, which works only where that type
        // has a `createRecord`.
        if (declared.createRecord) return &declared;
        ctx.Fail("missing type tag \"$type\" for " + declared.name);
        return nullptr;
    }
    auto at = ctx.Enter("$type");
    if (!tag->isString()) {
        TypeFault(*tag, "type name", ctx);
        return nullptr;
    }
    const TypeInfo* chosen = TypeRegistry::Instance().FindByName(tag->asString());
    if (!chosen) {
        ctx.Fail("unknown type '" + tag->asString() + "'");
        return nullptr;
    }
    // IsA also guarantees that the caller's UpcastTo finds a conversion to the declared type.
    // Components are refused because they are made through `createComponent`.
    if (!chosen->IsA(declared.type) || chosen->isComponent()) {
        ctx.Fail("type '" + tag->asString() + "' is not a " + declared.name);
        return nullptr;
    }
    // Abstract types and those without a default constructor have no `createRecord`; calling the
    // empty function would throw.
    if (!chosen->createRecord) {
        ctx.Fail("type '" + tag->asString() + "' cannot be created");
        return nullptr;
    }
    return chosen;
}

}  // namespace detail

bool FieldCodec<Color>::Read(const Value& v, Color& out, ReadContext& ctx) {
    if (v.isString()) {
        if (!Color::TryParseHtml(v.asString().c_str(), out))
            return ctx.Fail("not a colour: '" + v.asString() + "'");
        return true;
    }
    // Three numbers mean an opaque colour, so alpha becomes 1. Other values fall through to the
    // read of four, which is why a two-number array is told that 4 numbers were expected.
    if (v.isArray() && v.items().size() == 3) {
        float f[3];
        if (!detail::ReadFloats(v, f, 3, ctx)) return false;
        out = {f[0], f[1], f[2], 1};
        return true;
    }
    float f[4];
    if (!detail::ReadFloats(v, f, 4, ctx)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine

#include "engine/assets/json_reader.h"

namespace engine::detail {
// Defined here rather than in json_reader.h, whose templates can then report faults without
// including the log.
void ReportReadFault(const std::string& line, std::string* error) {
    if (error)
        *error = line;
    else
        Log::Error(line);
}
}  // namespace engine::detail
