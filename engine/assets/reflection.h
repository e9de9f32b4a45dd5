// Reflection: what files may say about a class. One static function next to each class
// declares its name, its authored fields, and (for components) its bindable operations and
// events. Scene and template files and definition tables are all read through it; nothing else
// in a class knows about files.
//
//   class Door : public engine::Component {
//   public:
//       static void Reflect(engine::Reflector<Door>& r) {
//           r.Name("Door")
//               .Field("speed", &Door::_speed)
//               .Field("target", &Door::_target)
//               .Field("sound", &Door::_sound)
//               .Operation("Open", &Door::Open)
//               .Operation("SetSpeed", &Door::SetSpeed)
//               .Event("openedEvent", &Door::openedEvent);
//       }
//       engine::Event<> openedEvent;
//       void Open();
//       void SetSpeed(float speed);
//   private:
//       float _speed = 1;
//       engine::Ref<engine::GameObject> _target;
//       engine::AssetReference _sound;
//   };
//   engine::RegisterType<Door>();   // once at start-up, before any file names "Door"
//
// Field types: numbers, bool, std::string, enumerations (by name), Vector2/3/4, Quaternion
// (authored as Euler degrees), Color, std::vector, std::array, string-keyed std::map and
// std::unordered_map, AssetReference, Ref<GameObject>, TransformRef and Ref<SomeComponent>
// (objects of the same file), reflected records by value, and std::unique_ptr<Base> (polymorphic
// records). Operations take their arguments by value or const reference; a binding with a fixed
// authored argument needs an operation of one parameter. Events are engine::Event<Args...> members.
//
// A derived class inherits what its base declared with `r.Base<BaseClass>()`. Records (plain
// structs of definition tables) declare fields the same way; a polymorphic member
// (std::unique_ptr<Base>) names its concrete class with "$type" in the file, and every concrete
// class must be registered with RegisterType. Enumerations are read by name from the
// `EnumNames(E)` table next to them (engine/assets/enum_name.h); an enumeration without one does
// not compile, unless its field is declared with NumberField (authored as a number on purpose).
// Other types can be taught by specialising FieldCodec<T> (see
// game/savedata/SerializedDictionaryCodec.h).
//
// Keep Reflect bodies in .cpp files: a header declares
//   static void Reflect(engine::Reflector<Door>& r);
// against engine/assets/fwd.h, and only the .cpp includes this file.
//
// Sections: Reading context, Type information, Field codecs, The registration builder.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/assets/enum_name.h"
#include "engine/assets/transform_ref.h"
#include "engine/assets/value.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

class AssetCatalogue;

// [SECTION] Reading context

// State of one file being read: where we are (a JSON pointer), the first fault, references to
// objects of the same file waiting for every object to exist, and steps to run after them.
class ReadContext {
public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}
    ReadContext(const ReadContext&) = delete;

    const std::string& file() const { return _file; }
    bool failed() const { return _failed; }
    // "<file>: <pointer>: <message>" of the first fault.
    const std::string& error() const { return _error; }
    // Records a fault at the current pointer; only the first one is kept. Always false.
    bool Fail(std::string_view message);
    bool FailAt(const std::string& pointer, std::string_view message);
    std::string pointer() const;

    // One step of the pointer: a member name (viewing the document's own key or a literal, so
    // nothing is copied until a fault is written) or an array index.
    struct PathSegment {
        std::string_view key;
        size_t index = 0;
        bool isIndex = false;
    };
    using Path = std::vector<PathSegment>;
    static std::string PointerOf(const Path& path);

    class Segment {
    public:
        Segment(ReadContext& ctx, PathSegment segment) : _ctx(ctx) {
            _ctx._path.push_back(segment);
        }
        ~Segment() { _ctx._path.pop_back(); }
        Segment(const Segment&) = delete;

    private:
        ReadContext& _ctx;
    };
    // The pointer as segments, for resuming a read at the same place later.
    const Path& path() const { return _path; }
    void SetPath(Path path) { _path = std::move(path); }
    // `key` must outlive the read: a key of the document being read, or a literal.
    Segment Enter(std::string_view key) { return Segment(*this, {key, 0, false}); }
    Segment Enter(size_t index) { return Segment(*this, {{}, index, true}); }

    // A reference "id" or "id/ComponentType" to an object of the file. `assign` gets the object
    // (never null) and returns an empty text, or why it does not fit.
    using Assign = std::function<std::string(GameObject*)>;
    void DeferReference(std::string reference, Assign assign);
    struct PendingReference {
        std::string reference;
        Path path;
        Assign assign;
    };
    std::vector<PendingReference> TakePendingReferences() { return std::move(_pending); }
    // Runs after references are resolved (at the end of the read for definition tables).
    void AfterResolve(std::function<void()> step) { _afterResolve.push_back(std::move(step)); }
    void RunAfterResolve();

    // Definition tables have no objects: references to objects are faults there.
    bool allowObjectReferences = false;
    // When set, asset references must name an address of this catalogue, and fields that load
    // an asset load it from there.
    AssetCatalogue* catalogue = nullptr;

private:
    std::string _file;
    Path _path;
    bool _failed = false;
    std::string _error;
    std::vector<PendingReference> _pending;
    std::vector<std::function<void()>> _afterResolve;
};

// [SECTION] Type information

struct FieldInfo {
    std::string name;
    std::function<bool(void* self, const Value& value, ReadContext& ctx)> read;
    // An enumeration field read by name: every name it accepts.
    std::vector<std::string> enumNames;
};

struct OperationInfo {
    std::string name;
    std::vector<std::type_index> params;  // decayed parameter types
    std::function<void(void* self, const void* const* args)> invoke;
    // Reads an authored fixed argument (operations with one parameter only).
    std::function<std::shared_ptr<void>(const Value& value, ReadContext& ctx)> readArgument;
};

struct EventInfo {
    std::string name;
    std::vector<std::type_index> params;
    // Subscribes `handler` (called with pointers to the event's arguments); the subscription
    // ends by itself when `owner` dies.
    std::function<void(void* self, std::shared_ptr<LifeToken> owner,
                       std::function<void(const void* const*)> handler)>
        subscribe;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<EventInfo> events;
    // Components: a new instance (null when abstract), its execution order, and the conversion
    // of a Component* of this type to the pointer the field readers expect.
    std::function<std::unique_ptr<Component>()> createComponent;
    int executionOrder = 0;
    std::function<void*(Component*)> componentSelf;
    // Records: a new instance (null when abstract or not default-constructible), and its end.
    std::function<void*()> createRecord;
    std::function<void(void*)> destroyRecord;
    // This type and every base declared with Base<>, with the pointer conversion to each.
    std::vector<std::pair<std::type_index, std::function<void*(void*)>>> upcasts;

    const FieldInfo* FindField(std::string_view n) const;
    const OperationInfo* FindOperation(std::string_view n) const;
    const EventInfo* FindEvent(std::string_view n) const;
    bool IsA(std::type_index t) const;
    void* UpcastTo(std::type_index t, void* self) const;
    bool isComponent() const { return bool(componentSelf); }
};

// Every type registered by name (components and the concrete records that files name).
class TypeRegistry {
public:
    static TypeRegistry& Instance();
    // False (and an error logged) when another type already holds the name.
    bool Add(const TypeInfo& info);
    const TypeInfo* FindByName(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered type of a component instance (null when its class is not registered).
    const TypeInfo* Of(const Component* component) const;
    // Every registered type, by name.
    std::vector<const TypeInfo*> All() const;

private:
    std::unordered_map<std::string, const TypeInfo*> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
};

template <class T>
class Reflector;

template <class T>
concept Reflected = requires(Reflector<T>& r) {
    T::Reflect(r);
};

// The type information of T, built from T::Reflect on first use.
template <Reflected T>
const TypeInfo& TypeOf();

// Makes T known by the name it declares; harmless when repeated.
template <Reflected T>
bool RegisterType() {
    return TypeRegistry::Instance().Add(TypeOf<T>());
}

// Reads an object's members onto `self` through `info`; members named in `skip` are left to
// the caller. Unknown and repeated members are faults.
bool ReadFields(const TypeInfo& info, void* self, const Value& object, ReadContext& ctx,
                std::span<const std::string_view> skip = {});

// [SECTION] Field codecs

template <class T>
struct FieldCodec;  // no codec for this type: teach it by specialising FieldCodec<T>

template <class T>
bool ReadValue(const Value& value, T& out, ReadContext& ctx) {
    return FieldCodec<T>::Read(value, out, ctx);
}

namespace detail {
bool TypeFault(const Value& value, const char* expected, ReadContext& ctx);
bool ReadFloats(const Value& value, float* out, size_t count, ReadContext& ctx);
bool ReadAssetReference(const Value& value, AssetReference& out, ReadContext& ctx);
bool ReadObjectReferenceText(const Value& value, std::string& out, ReadContext& ctx);
// Finds the component a reference names on `object`: "Type" (or any type when empty), then
// converts with `accept`; empty text when found.
std::string FindReferencedComponent(GameObject* object, std::string_view typeName,
                                    const std::function<bool(Component*)>& accept);
const TypeInfo* ChooseConcreteType(const Value& value, const TypeInfo& declared, ReadContext& ctx);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static bool Read(const Value& v, bool& out, ReadContext& ctx) {
        if (!v.isBool()) return detail::TypeFault(v, "boolean", ctx);
        out = v.asBool();
        return true;
    }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct FieldCodec<T> {
    static bool Read(const Value& v, T& out, ReadContext& ctx) {
        if (!v.isNumber()) return detail::TypeFault(v, "integer", ctx);
        double n = v.asNumber();
        if (std::floor(n) != n) return ctx.Fail("expected an integer, got " + std::to_string(n));
        // max() + 1 is a power of two, exact as a double even where max() itself is not.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
        constexpr double hiExclusive =
            static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2;
        if (!(n >= lo && n < hiExclusive)) return ctx.Fail("integer out of range");
        out = static_cast<T>(n);
        return true;
    }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static bool Read(const Value& v, T& out, ReadContext& ctx) {
        if (!v.isNumber()) return detail::TypeFault(v, "number", ctx);
        if (std::fabs(v.asNumber()) > static_cast<double>(std::numeric_limits<T>::max()))
            return ctx.Fail("number out of range");
        out = static_cast<T>(v.asNumber());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Value& v, std::string& out, ReadContext& ctx) {
        if (!v.isString()) return detail::TypeFault(v, "string", ctx);
        out = v.asString();
        return true;
    }
};

// Enumerations are read by the names of their `EnumNames(E)` table (engine/assets/enum_name.h).
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static_assert(HasEnumNames<E>,
                  "no EnumNames(E) table found next to this enumeration (in its namespace): "
                  "declare one, or declare the field with NumberField");
    static bool Read(const Value& v, E& out, ReadContext& ctx) {
        if (!v.isString()) return detail::TypeFault(v, "enumeration name", ctx);
        for (const EnumName<E>& n : std::span<const EnumName<E>>(EnumNames(E{})))
            if (v.asString() == n.name) {
                out = n.value;
                return true;
            }
        return ctx.Fail("unknown enumeration value '" + v.asString() + "'");
    }
};

template <>
struct FieldCodec<Vector2> {
    static bool Read(const Value& v, Vector2& out, ReadContext& ctx) {
        float f[2];
        if (!detail::ReadFloats(v, f, 2, ctx)) return false;
        out = {f[0], f[1]};
        return true;
    }
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(const Value& v, Vector3& out, ReadContext& ctx) {
        float f[3];
        if (!detail::ReadFloats(v, f, 3, ctx)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
};
template <>
struct FieldCodec<Vector4> {
    static bool Read(const Value& v, Vector4& out, ReadContext& ctx) {
        float f[4];
        if (!detail::ReadFloats(v, f, 4, ctx)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
};
// Rotations are authored as Euler angles in degrees [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static bool Read(const Value& v, Quaternion& out, ReadContext& ctx) {
        float f[3];
        if (!detail::ReadFloats(v, f, 3, ctx)) return false;
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool Read(const Value& v, Color& out, ReadContext& ctx);
};

template <>
struct FieldCodec<AssetReference> {
    static bool Read(const Value& v, AssetReference& out, ReadContext& ctx) {
        return detail::ReadAssetReference(v, out, ctx);
    }
};

template <class U, class A>
struct FieldCodec<std::vector<U, A>> {
    static bool Read(const Value& v, std::vector<U, A>& out, ReadContext& ctx) {
        if (!v.isArray()) return detail::TypeFault(v, "array", ctx);
        out.clear();
        // Sized first: elements are read in place and never move afterwards, so references
        // waiting inside them stay valid.
        out.resize(v.items().size());
        for (size_t i = 0; i < out.size(); ++i) {
            auto at = ctx.Enter(i);
            if constexpr (std::is_same_v<U, bool>) {
                bool b = false;
                if (!ReadValue(v.items()[i], b, ctx)) return false;
                out[i] = b;
            } else {
                if (!ReadValue(v.items()[i], out[i], ctx)) return false;
            }
        }
        return true;
    }
};

template <class U, size_t N>
struct FieldCodec<std::array<U, N>> {
    static bool Read(const Value& v, std::array<U, N>& out, ReadContext& ctx) {
        if (!v.isArray()) return detail::TypeFault(v, "array", ctx);
        if (v.items().size() != N)
            return ctx.Fail("expected " + std::to_string(N) + " items, got " +
                            std::to_string(v.items().size()));
        for (size_t i = 0; i < N; ++i) {
            auto at = ctx.Enter(i);
            if (!ReadValue(v.items()[i], out[i], ctx)) return false;
        }
        return true;
    }
};

namespace detail {
template <class Map>
bool ReadStringMap(const Value& v, Map& out, ReadContext& ctx) {
    if (!v.isObject()) return TypeFault(v, "object", ctx);
    out.clear();
    for (auto& [key, item] : v.members()) {
        auto at = ctx.Enter(key);
        if (out.count(key)) return ctx.Fail("repeated key '" + key + "'");
        if (!ReadValue(item, out[key], ctx)) return false;
    }
    return true;
}
}  // namespace detail

template <class U, class C, class A>
struct FieldCodec<std::map<std::string, U, C, A>> {
    static bool Read(const Value& v, std::map<std::string, U, C, A>& out, ReadContext& ctx) {
        return detail::ReadStringMap(v, out, ctx);
    }
};
template <class U, class H, class E, class A>
struct FieldCodec<std::unordered_map<std::string, U, H, E, A>> {
    static bool Read(const Value& v, std::unordered_map<std::string, U, H, E, A>& out,
                     ReadContext& ctx) {
        return detail::ReadStringMap(v, out, ctx);
    }
};

// A reference to an object of the same file: its id, or null / "" for none.
template <>
struct FieldCodec<Ref<GameObject>> {
    static bool Read(const Value& v, Ref<GameObject>& out, ReadContext& ctx) {
        std::string id;
        if (!detail::ReadObjectReferenceText(v, id, ctx)) return false;
        out.reset();
        if (id.empty()) return true;
        ctx.DeferReference(id, [&out](GameObject* go) {
            out = Ref<GameObject>(go);
            return std::string();
        });
        return true;
    }
};

template <>
struct FieldCodec<TransformRef> {
    static bool Read(const Value& v, TransformRef& out, ReadContext& ctx) {
        return ReadValue(v, out.object, ctx);
    }
};

// A reference to a component of the same file: "id" (the object's first component of type T)
// or "id/TypeName".
template <class T>
requires std::is_base_of_v<Component, T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Value& v, Ref<T>& out, ReadContext& ctx) {
        std::string text;
        if (!detail::ReadObjectReferenceText(v, text, ctx)) return false;
        out.reset();
        if (text.empty()) return true;
        ctx.DeferReference(text, [&out, text](GameObject* go) {
            auto slash = text.find('/');
            std::string_view typeName = slash == std::string::npos
                                            ? std::string_view()
                                            : std::string_view(text).substr(slash + 1);
            return detail::FindReferencedComponent(go, typeName, [&out](Component* c) {
                T* t = dynamic_cast<T*>(c);
                if (t) out = Ref<T>(t);
                return t != nullptr;
            });
        });
        return true;
    }
};

// A reflected record by value: an object of its fields.
template <Reflected T>
requires(!std::is_base_of_v<Component, T>) struct FieldCodec<T> {
    static bool Read(const Value& v, T& out, ReadContext& ctx) {
        const TypeInfo& info = TypeOf<T>();
        if (!v.isObject()) return detail::TypeFault(v, "object", ctx);
        if (const Value* tag = v.Find("$type")) {
            auto at = ctx.Enter("$type");
            if (!tag->isString() || tag->asString() != info.name)
                return ctx.Fail("type tag must be '" + info.name + "' here");
        }
        static constexpr std::string_view skip[] = {"$type"};
        return ReadFields(info, &out, v, ctx, skip);
    }
};

// A polymorphic member: { "$type": "ConcreteName", ...fields }, or null for none. Without a
// tag the declared type itself is made, when it can be.
template <Reflected T>
struct FieldCodec<std::unique_ptr<T>> {
    static bool Read(const Value& v, std::unique_ptr<T>& out, ReadContext& ctx) {
        out.reset();
        if (v.isNull()) return true;
        if (!v.isObject()) return detail::TypeFault(v, "object", ctx);
        const TypeInfo* chosen = detail::ChooseConcreteType(v, TypeOf<T>(), ctx);
        if (!chosen) return false;
        if constexpr (!std::has_virtual_destructor_v<T>) {
            if (chosen->type != std::type_index(typeid(T)))
                return ctx.Fail("'" + TypeOf<T>().name + "' has no virtual destructor");
        }
        void* self = chosen->createRecord();
        out.reset(static_cast<T*>(chosen->UpcastTo(typeid(T), self)));
        static constexpr std::string_view skip[] = {"$type"};
        return ReadFields(*chosen, self, v, ctx, skip);
    }
};

// [SECTION] The registration builder

template <class T>
class Reflector {
public:
    explicit Reflector(TypeInfo& info) : _info(info) {}

    Reflector& Name(std::string name) {
        _info.name = std::move(name);
        return *this;
    }

    template <class C, class M>
    requires std::is_base_of_v<C, T> Reflector& Field(std::string name, M C::*member) {
        FieldInfo field{std::move(name),
                        [member](void* self, const Value& v, ReadContext& ctx) {
                            return ReadValue(v, static_cast<T*>(self)->*member, ctx);
                        },
                        {}};
        if constexpr (HasEnumNames<M>)
            for (const EnumName<M>& n : std::span<const EnumName<M>>(EnumNames(M{})))
                field.enumNames.emplace_back(n.name);
        _info.fields.push_back(std::move(field));
        return *this;
    }
    // An enumeration authored by its number on purpose (its values have no names).
    template <class C, class M>
    requires(std::is_base_of_v<C, T>&& std::is_enum_v<M>) Reflector& NumberField(std::string name,
                                                                                 M C::*member) {
        _info.fields.push_back({std::move(name),
                                [member](void* self, const Value& v, ReadContext& ctx) {
                                    std::underlying_type_t<M> raw{};
                                    if (!ReadValue(v, raw, ctx)) return false;
                                    static_cast<T*>(self)->*member = static_cast<M>(raw);
                                    return true;
                                },
                                {}});
        return *this;
    }

    template <class C, class R, class... A>
    requires std::is_base_of_v<C, T> Reflector& Operation(std::string name, R (C::*fn)(A...)) {
        AddOperation<A...>(std::move(name), [fn](void* self, const void* const* args) {
            Call<A...>(static_cast<T*>(self), fn, args, std::index_sequence_for<A...>());
        });
        return *this;
    }
    template <class C, class R, class... A>
    requires std::is_base_of_v<C, T> Reflector& Operation(std::string name,
                                                          R (C::*fn)(A...) const) {
        AddOperation<A...>(std::move(name), [fn](void* self, const void* const* args) {
            Call<A...>(static_cast<const T*>(self), fn, args, std::index_sequence_for<A...>());
        });
        return *this;
    }

    template <class C, class... A>
    requires std::is_base_of_v<C, T> Reflector& Event(std::string name,
                                                      engine::Event<A...> C::*event) {
        EventInfo info;
        info.name = std::move(name);
        info.params = {std::type_index(typeid(std::decay_t<A>))...};
        info.subscribe = [event](void* self, std::shared_ptr<LifeToken> owner,
                                 std::function<void(const void* const*)> handler) {
            struct Owner {
                std::shared_ptr<LifeToken> token;
                const std::shared_ptr<LifeToken>& lifeToken() const { return token; }
            } holder{std::move(owner)};
            (static_cast<T*>(self)->*event).Subscribe(&holder, [handler](A... args) {
                std::array<const void*, sizeof...(A)> ptrs{static_cast<const void*>(&args)...};
                handler(ptrs.data());
            });
        };
        _info.events.push_back(std::move(info));
        return *this;
    }

    // Takes over everything the base class declared (fields, operations, events).
    template <Reflected B>
    requires std::is_base_of_v<B, T> Reflector& Base() {
        const TypeInfo& base = TypeOf<B>();
        auto toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        for (const FieldInfo& f : base.fields)
            _info.fields.push_back(
                {f.name,
                 [read = f.read, toBase](void* s, const Value& v, ReadContext& c) {
                     return read(toBase(s), v, c);
                 },
                 f.enumNames});
        for (const OperationInfo& o : base.operations) {
            OperationInfo copy = o;
            copy.invoke = [invoke = o.invoke, toBase](void* s, const void* const* a) {
                invoke(toBase(s), a);
            };
            _info.operations.push_back(std::move(copy));
        }
        for (const EventInfo& e : base.events) {
            EventInfo copy = e;
            copy.subscribe = [sub = e.subscribe, toBase](
                                 void* s, std::shared_ptr<LifeToken> o,
                                 std::function<void(const void* const*)> h) {
                sub(toBase(s), std::move(o), std::move(h));
            };
            _info.events.push_back(std::move(copy));
        }
        for (auto& [type, up] : base.upcasts)
            _info.upcasts.push_back({type, [up = up, toBase](void* s) { return up(toBase(s)); }});
        return *this;
    }

private:
    template <class... A, class Self, class Fn, size_t... I>
    static void Call(Self* self, Fn fn, const void* const* args, std::index_sequence<I...>) {
        (void)args;
        (self->*fn)(*static_cast<const std::decay_t<A>*>(args[I])...);
    }
    template <class... A, class Invoke>
    void AddOperation(std::string name, Invoke invoke) {
        static_assert(
            ((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>)&&...),
            "bindable operations take their arguments by value or const reference");
        OperationInfo info;
        info.name = std::move(name);
        info.params = {std::type_index(typeid(std::decay_t<A>))...};
        info.invoke = std::move(invoke);
        SetArgumentReader<std::decay_t<A>...>(info);
        _info.operations.push_back(std::move(info));
    }
    template <class... P>
    static void SetArgumentReader(OperationInfo& info) {
        if constexpr (sizeof...(P) == 1) {
            info.readArgument = [](const Value& v, ReadContext& ctx) -> std::shared_ptr<void> {
                auto storage = std::make_shared<P...>();
                if (!ReadValue(v, *storage, ctx)) return nullptr;
                return storage;
            };
        }
    }

    TypeInfo& _info;
};

template <Reflected T>
const TypeInfo& TypeOf() {
    static const TypeInfo* info = [] {
        auto* built = new TypeInfo();  // lives for the whole run, like the class itself
        built->type = typeid(T);
        built->upcasts.push_back({typeid(T), [](void* s) { return s; }});
        if constexpr (std::is_base_of_v<Component, T>) {
            built->executionOrder = ExecutionOrderOf<T>();
            built->componentSelf = [](Component* c) -> void* { return static_cast<T*>(c); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                built->createComponent = [] { return std::unique_ptr<Component>(new T()); };
        } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            built->createRecord = []() -> void* { return new T(); };
            built->destroyRecord = [](void* self) { delete static_cast<T*>(self); };
        }
        Reflector<T> r(*built);
        T::Reflect(r);
        return built;
    }();
    return *info;
}

}  // namespace engine
