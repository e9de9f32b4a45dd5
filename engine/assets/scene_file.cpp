/*
 * Turns a parsed scene or template document into live objects in a world, all or nothing: after a
 * fault the file's roots are destroyed and an error text is handed back. The work runs in passes,
 * since later ones need what earlier ones made: objects with their components, component fields,
 * overrides of nested templates, checking of bindings, object references, and last the event
 * subscriptions. Work left for a later pass waits in lists held by the builder. A nested template
 * goes through all these passes in a builder of its own while the outer file is still in its
 * first.
 */
#include "engine/assets/scene_file.h"

#include <algorithm>
#include <unordered_map>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Limit on the stack of template names being built: with 16 templates open inside one another, a
// 17th is refused. This bounds the recursion for long chains that contain no cycle.
constexpr int kMaxNesting = 16;

// A component that exists but whose fields are still unread. `entry` points into the document,
// which must therefore outlive the build; `path` lets a fault found in the later pass still point
// at this entry.
struct PendingComponent {
    Component* component;
    const TypeInfo* info;
    const Value* entry;
    ReadContext::Path path;
};

// Changes the outer file makes to a nested template. `innerIds` is a copy because the nested
// builder, which owns the original map, is gone before the overrides are applied.
struct PendingOverrides {
    const Value* overrides;
    ReadContext::Path path;
    std::unordered_map<std::string, GameObject*> innerIds;
};

// A binding that has passed its checks. `targetSelf` is the address as the type named in the file,
// on which the operation is invoked, while `target` is the component itself, needed for its life
// token. At most one of `passEventArguments` and `fixedArgument` is set; with neither, the
// operation is called without arguments.
struct PreparedBinding {
    void* sourceSelf;
    const EventInfo* event;
    Component* target;
    void* targetSelf;
    const OperationInfo* operation;
    bool passEventArguments;
    std::shared_ptr<void> fixedArgument;
};

// Serves one file and one call of Build, as the lists and ids are not cleared between calls. The
// options are kept by reference and used again in the destructor, so they must outlive the
// builder.
class FileBuilder {
public:
    FileBuilder(const std::string& file, World& world, const BuildOptions& options)
        : _ctx(file), _world(world), _options(options) {
        _ctx.allowObjectReferences = true;
        _ctx.catalogue = options.catalogue;
    }
    // Releases the templates on success and failure alike. The list is filled only after
    // BuildNested has checked the catalogue, so with a null catalogue it is empty and nothing is
    // dereferenced.
    ~FileBuilder() {
        for (Asset* a : _heldTemplates) _options.catalogue->Release(a);
    }

    // On success `roots` is replaced, not appended to, and `error` is left alone. On failure
    // `roots` comes back empty.
    bool Build(const Value& document, std::vector<GameObject*>& roots, std::string& error) {
        bool ok = BuildAll(document);
        if (!ok) {
            for (GameObject* root : _roots) _world.Destroy(root);
            roots.clear();
            // The second text covers a step that returned false without recording a fault in the
            // context.
            error = _ctx.failed() ? _ctx.error() : _ctx.file() + ": /: cannot build";
            return false;
        }
        roots = _roots;
        return true;
    }

    const std::unordered_map<std::string, GameObject*>& ids() const { return _ids; }

private:
    bool BuildAll(const Value& document) {
        if (!document.isObject()) return detail::TypeFault(document, "object", _ctx);
        const Value* objects = nullptr;
        const Value* bindings = nullptr;
        // The two members are only noted here, so "bindings" may stand before "objects" in the
        // file and still be handled after them.
        for (auto& [key, value] : document.members()) {
            auto at = _ctx.Enter(key);
            if (key == "objects")
                objects = &value;
            else if (key == "bindings")
                bindings = &value;
            else
                return _ctx.Fail("unknown member '" + key + "'");
        }
        if (!objects) return _ctx.Fail("missing \"objects\"");
        {
            auto at = _ctx.Enter("objects");
            if (!objects->isArray()) return detail::TypeFault(*objects, "array", _ctx);
            // BuildNested relies on this rule when it takes the first root without checking for an
            // empty list.
            if (_options.singleRoot && objects->items().size() != 1)
                return _ctx.Fail("a template holds exactly one root object");
            for (size_t i = 0; i < objects->items().size(); ++i) {
                auto item = _ctx.Enter(i);
                GameObject* root = CreateObject(objects->items()[i], _options.parent);
                if (!root) return false;
            }
        }
        // Fields are set only once every object and component exists.
        for (PendingComponent& p : _components) {
            // The path entered during the first pass has been left by now, so the saved one is put
            // back; otherwise a fault in a field would be reported at the wrong place.
            _ctx.SetPath(p.path);
            // CreateComponent has already used these two members, and they are not fields of the
            // component.
            static constexpr std::string_view skip[] = {"type", "enabled"};
            if (!ReadFields(*p.info, p.info->componentSelf(p.component), *p.entry, _ctx, skip))
                return false;
        }
        _ctx.SetPath({});
        for (PendingOverrides& o : _overrides)
            if (!ApplyOverrides(o)) return false;
        // ApplyOverrides leaves its own path set. Without the reset, "bindings" would be entered
        // below that path and faults would point into the overrides.
        _ctx.SetPath({});
        std::vector<PreparedBinding> prepared;
        if (bindings) {
            auto at = _ctx.Enter("bindings");
            if (!bindings->isArray()) return detail::TypeFault(*bindings, "array", _ctx);
            for (size_t i = 0; i < bindings->items().size(); ++i) {
                auto item = _ctx.Enter(i);
                if (!PrepareBinding(bindings->items()[i], prepared)) return false;
            }
        }
        // This step can still fail, whereas Connect has no way to report a fault. Connecting last
        // means that no handler of this file is subscribed before all its checks have passed.
        if (!ResolveReferences()) return false;
        for (PreparedBinding& b : prepared) Connect(b);
        return true;
    }

    // Creates one object and, by recursion, its children; null means that a fault stopped it. An
    // entry with a "template" starts from that template's root, and its own placement, components
    // and children are then applied on top.
    GameObject* CreateObject(const Value& entry, Transform* parent) {
        if (!entry.isObject()) {
            detail::TypeFault(entry, "object", _ctx);
            return nullptr;
        }
        static constexpr std::string_view known[] = {
            "id",    "name",       "active",   "position", "rotation",
            "scale", "components", "children", "template", "overrides"};
        // Unknown members are refused before anything is created for this entry, so a misspelt
        // name is a fault and not silently ignored.
        for (auto& [key, value] : entry.members()) {
            if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
                auto at = _ctx.Enter(key);
                _ctx.Fail("unknown member '" + key + "' of an object");
                return nullptr;
            }
        }
        std::string name = "GameObject";
        if (const Value* v = entry.Find("name")) {
            auto at = _ctx.Enter("name");
            if (!ReadValue(*v, name, _ctx)) return nullptr;
        }
        GameObject* object = nullptr;
        if (const Value* t = entry.Find("template")) {
            auto at = _ctx.Enter("template");
            object = BuildNested(*t, entry, parent);
            if (!object) return nullptr;
            // Only a name given in the entry is set; otherwise the default "GameObject" would
            // replace the name the template gave its root.
            if (entry.Find("name")) object->SetName(name);
        } else {
            if (entry.Find("overrides")) {
                auto at = _ctx.Enter("overrides");
                _ctx.Fail("overrides need a \"template\"");
                return nullptr;
            }
            object = _world.CreateGameObject(name, parent);
        }
        // Roots of this file: what is destroyed again if the file turns out faulty.
        if (parent == _options.parent) _roots.push_back(object);
        // The object is already listed as a root if it is one, so a fault from here on still gets
        // it destroyed. The id is registered in this file's map only; ids inside a nested template
        // stay in that builder's map and cannot clash with it.
        if (const Value* v = entry.Find("id")) {
            auto at = _ctx.Enter("id");
            std::string id;
            if (!ReadValue(*v, id, _ctx)) return nullptr;
            // References and bindings are split at these characters, as in "id/Type.member".
            // Keeping them out of ids leaves one way to read such a text.
            if (id.empty() || id.find('/') != std::string::npos ||
                id.find('.') != std::string::npos) {
                _ctx.Fail("an id is a non-empty name without '/' or '.'");
                return nullptr;
            }
            // emplace keeps the first object when the id is taken, so a repeat is reported and
            // does not redirect earlier uses.
            if (!_ids.emplace(id, object).second) {
                _ctx.Fail("repeated id '" + id + "'");
                return nullptr;
            }
        }
        // For a template this replaces the root's placement. Overrides come in a later pass and
        // win: with x = 1 here and x = 2 in an override for the root's id, the root ends at 2.
        if (!ReadPlacement(entry, object)) return nullptr;
        if (const Value* v = entry.Find("components")) {
            auto at = _ctx.Enter("components");
            if (!v->isArray()) {
                detail::TypeFault(*v, "array", _ctx);
                return nullptr;
            }
            for (size_t i = 0; i < v->items().size(); ++i) {
                auto item = _ctx.Enter(i);
                if (!CreateComponent(v->items()[i], object)) return nullptr;
            }
        }
        if (const Value* v = entry.Find("children")) {
            auto at = _ctx.Enter("children");
            if (!v->isArray()) {
                detail::TypeFault(*v, "array", _ctx);
                return nullptr;
            }
            for (size_t i = 0; i < v->items().size(); ++i) {
                auto item = _ctx.Enter(i);
                // A child's parent is this object's transform, not the parent from the options, so
                // children are not entered in the list of roots.
                if (!CreateObject(v->items()[i], &object->transform())) return nullptr;
            }
        }
        if (const Value* v = entry.Find("active")) {
            auto at = _ctx.Enter("active");
            bool active = true;
            if (!ReadValue(*v, active, _ctx)) return nullptr;
            // Only false has an effect here, and it is applied after the components and children
            // have been created.
            if (!active) object->SetActive(false);
        }
        return object;
    }

    // Sets just the parts that are present, leaving the others as they were. OverrideObject uses
    // it too, so a partial override keeps the rest of the template's placement.
    bool ReadPlacement(const Value& entry, GameObject* object) {
        Transform& t = object->transform();
        if (const Value* v = entry.Find("position")) {
            auto at = _ctx.Enter("position");
            Vector3 p;
            if (!ReadValue(*v, p, _ctx)) return false;
            t.SetLocalPosition(p);
        }
        if (const Value* v = entry.Find("rotation")) {
            auto at = _ctx.Enter("rotation");
            Quaternion q;
            if (!ReadValue(*v, q, _ctx)) return false;
            t.SetLocalRotation(q);
        }
        if (const Value* v = entry.Find("scale")) {
            auto at = _ctx.Enter("scale");
            Vector3 s;
            if (!ReadValue(*v, s, _ctx)) return false;
            t.SetLocalScale(s);
        }
        return true;
    }

    bool CreateComponent(const Value& entry, GameObject* object) {
        if (!entry.isObject()) return detail::TypeFault(entry, "object", _ctx);
        // Copied before "type" is entered, so that the saved path names the component's entry and
        // not its type.
        ReadContext::Path path = _ctx.path();
        bool enabled = true;
        if (const Value* e = entry.Find("enabled")) {
            auto at = _ctx.Enter("enabled");
            if (!ReadValue(*e, enabled, _ctx)) return false;
        }
        const Value* type = entry.Find("type");
        if (!type) return _ctx.Fail("a component needs a \"type\"");
        auto at = _ctx.Enter("type");
        if (!type->isString()) return detail::TypeFault(*type, "component type name", _ctx);
        const TypeInfo* info = TypeRegistry::Instance().FindByName(type->asString());
        if (!info || !info->isComponent())
            return _ctx.Fail("unknown component '" + type->asString() + "'");
        if (!info->createComponent)
            return _ctx.Fail("component '" + type->asString() + "' cannot be created");
        Component* c = object->AddComponent(info->createComponent(), info->executionOrder);
        if (!enabled) c->SetEnabled(false);
        // The fields wait because they may refer to objects further down the file that do not
        // exist yet.
        _components.push_back({c, info, &entry, std::move(path)});
        return true;
    }

    // Builds the template completely, with its own references and bindings, below `parent`. The
    // outer file's overrides therefore meet a finished object.
    GameObject* BuildNested(const Value& address, const Value& entry, Transform* parent) {
        if (!address.isString()) {
            detail::TypeFault(address, "template address", _ctx);
            return nullptr;
        }
        if (!_options.catalogue) {
            _ctx.Fail("nested templates need a catalogue");
            return nullptr;
        }
        std::vector<std::string> localStack;
        // The outermost builder starts the stack and passes its address down, so all nested
        // builders share one list of open templates. If A holds B and B holds A, the stack is A, B
        // when A turns up again, and the build stops there.
        std::vector<std::string>& building = _options.building ? *_options.building : localStack;
        const std::string& name = address.asString();
        if (std::find(building.begin(), building.end(), name) != building.end()) {
            _ctx.Fail("template '" + name + "' contains itself");
            return nullptr;
        }
        if (static_cast<int>(building.size()) >= kMaxNesting) {
            _ctx.Fail("templates nested too deep");
            return nullptr;
        }
        const AssetEntry* found = _options.catalogue->Find(name);
        if (!found) {
            _ctx.Fail("unknown template '" + name + "'");
            return nullptr;
        }
        std::string loadError;
        Asset* loaded = _options.catalogue->LoadEntry(*found, &loadError);
        auto* asset = dynamic_cast<TemplateAsset*>(loaded);
        if (!asset) {
            // This asset never reaches the list of held templates, so it has to be released here.
            if (loaded) _options.catalogue->Release(loaded);
            _ctx.Fail(loaded ? "'" + name + "' is not a template"
                             : "in template '" + name + "': " + loadError);
            return nullptr;
        }
        // Listed before the nested build starts, so that the destructor releases it even if that
        // build fails.
        _heldTemplates.push_back(asset);
        building.push_back(name);
        // Declared before `nested` and so destroyed after it, which matters because the nested
        // builder keeps a reference to these options.
        BuildOptions inner = _options;
        inner.parent = parent;
        inner.singleRoot = true;
        inner.building = &building;
        FileBuilder nested(asset->path(), _world, inner);
        std::vector<GameObject*> roots;
        std::string error;
        bool ok = nested.Build(asset->document, roots, error);
        // Popped on failure too, and before the next sibling: the same template may stand twice
        // side by side, just not inside itself.
        building.pop_back();
        if (!ok) {
            // The nested file's own fault, with its own file and pointer.
            _ctx.FailAt(_ctx.pointer(), "in template '" + name + "': " + error);
            return nullptr;
        }
        if (const Value* o = entry.Find("overrides")) {
            ReadContext::Path path = _ctx.path();
            // The current path ends in "template"; its last step is swapped for "overrides", the
            // member beside it.
            path.pop_back();
            path.push_back({"overrides"});
            _overrides.push_back({o, std::move(path), nested.ids()});
        }
        return roots.front();
    }

    // Keys name objects by the template's ids: "lamp" changes the object itself, "lamp/Light" the
    // fields of its Light component. References read from the values go into this builder's
    // context and are therefore looked up among the outer file's ids.
    bool ApplyOverrides(PendingOverrides& o) {
        _ctx.SetPath(o.path);
        if (!o.overrides->isObject()) return detail::TypeFault(*o.overrides, "object", _ctx);
        for (auto& [target, fields] : o.overrides->members()) {
            auto at = _ctx.Enter(target);
            auto slash = target.find('/');
            // Without a slash the position is npos, and substr then returns the whole key as the
            // id.
            auto it = o.innerIds.find(target.substr(0, slash));
            if (it == o.innerIds.end())
                return _ctx.Fail("dangling reference '" + target + "' in the template");
            if (slash == std::string::npos) {
                if (!OverrideObject(it->second, fields)) return false;
                continue;
            }
            const TypeInfo* info = nullptr;
            void* self = nullptr;
            std::string why = FindComponent(it->second, target.substr(slash + 1), info, self);
            if (!why.empty()) return _ctx.Fail(why);
            static constexpr std::string_view skip[] = {"type", "enabled"};
            if (!ReadFields(*info, self, fields, _ctx, skip)) return false;
        }
        return true;
    }

    // "id": { "name", "active", "position", "rotation", "scale" } of an object of the template.
    bool OverrideObject(GameObject* object, const Value& fields) {
        if (!fields.isObject()) return detail::TypeFault(fields, "object", _ctx);
        for (auto& [key, value] : fields.members()) {
            auto at = _ctx.Enter(key);
            if (key == "name") {
                std::string name;
                if (!ReadValue(value, name, _ctx)) return false;
                object->SetName(std::move(name));
            } else if (key == "active") {
                bool active = true;
                if (!ReadValue(value, active, _ctx)) return false;
                object->SetActive(active);
            } else if (key != "position" && key != "rotation" && key != "scale") {
                return _ctx.Fail("unknown member '" + key + "' of an object override");
            }
        }
        // The loop only checks the names of the placement members; their values are read here.
        return ReadPlacement(fields, object);
    }

    // The component of `object` whose type is (or derives from) `typeName`, as that type.
    std::string FindComponent(GameObject* object, std::string_view typeName, const TypeInfo*& info,
                              void*& self, Component** found = nullptr) {
        info = TypeRegistry::Instance().FindByName(typeName);
        if (!info || !info->isComponent())
            return "unknown component '" + std::string(typeName) + "'";
        // The first match in the object's component order wins, so a second component of the same
        // type cannot be addressed. Components without registered type information are passed
        // over.
        for (auto& c : object->components()) {
            const TypeInfo* actual = TypeRegistry::Instance().Of(c.get());
            if (actual && actual->IsA(info->type)) {
                // A base class may start at another address than the whole component, so the
                // pointer is converted to the named type. It then fits `info`, which describes
                // that type and not the derived one.
                self = actual->UpcastTo(info->type, actual->componentSelf(c.get()));
                if (found) *found = c.get();
                return {};
            }
        }
        return "no component '" + std::string(typeName) + "' on object '" + object->name() + "'";
    }

    // "id/Type.member" → object, type, member; the fault is reported by the caller's pointer.
    bool SplitMember(const Value& v, const char* what, const TypeInfo*& info, void*& self,
                     Component*& component, std::string& member) {
        if (!v.isString()) return detail::TypeFault(v, what, _ctx);
        const std::string& text = v.asString();
        auto slash = text.find('/');
        // The last dot is taken, so the type name may contain dots itself. In "door/Hinge.Open"
        // the slash is at 4 and the dot at 10, giving a type of 10 - 4 - 1 = 5 characters,
        // "Hinge", and the member "Open".
        auto dot = text.rfind('.');
        if (slash == std::string::npos || dot == std::string::npos || dot < slash)
            return _ctx.Fail(std::string("expected \"id/Type.member\" for the ") + what);
        auto it = _ids.find(text.substr(0, slash));
        if (it == _ids.end()) return _ctx.Fail("dangling reference '" + text + "'");
        std::string why =
            FindComponent(it->second, std::string_view(text).substr(slash + 1, dot - slash - 1),
                          info, self, &component);
        if (!why.empty()) return _ctx.Fail(why);
        member = text.substr(dot + 1);
        return true;
    }

    // Checks one binding and appends it to `out` without subscribing anything.
    bool PrepareBinding(const Value& entry, std::vector<PreparedBinding>& out) {
        if (!entry.isObject()) return detail::TypeFault(entry, "object", _ctx);
        for (auto& [key, value] : entry.members()) {
            if (key != "event" && key != "call" && key != "argument") {
                auto at = _ctx.Enter(key);
                return _ctx.Fail("unknown member '" + key + "' of a binding");
            }
        }
        const Value* event = entry.Find("event");
        const Value* call = entry.Find("call");
        if (!event || !call) return _ctx.Fail("a binding needs \"event\" and \"call\"");
        // The braces zero all members, so a binding with no arguments needs no further setting.
        PreparedBinding b{};
        Component* source = nullptr;
        const TypeInfo* info;
        std::string member;
        {
            auto at = _ctx.Enter("event");
            if (!SplitMember(*event, "event", info, b.sourceSelf, source, member)) return false;
            b.event = info->FindEvent(member);
            if (!b.event) return _ctx.Fail("unknown event '" + member + "' of " + info->name);
        }
        {
            auto at = _ctx.Enter("call");
            if (!SplitMember(*call, "call", info, b.targetSelf, b.target, member)) return false;
            b.operation = info->FindOperation(member);
            if (!b.operation)
                return _ctx.Fail("unknown operation '" + member + "' of " + info->name);
        }
        if (const Value* argument = entry.Find("argument")) {
            auto at = _ctx.Enter("argument");
            if (!b.operation->readArgument)
                return _ctx.Fail("operation '" + b.operation->name + "' takes " +
                                 std::to_string(b.operation->params.size()) +
                                 " arguments; a fixed argument needs exactly one");
            // Read during the build, so a value of the wrong kind is a fault of the file and not
            // of a later call. When the event fires, its own arguments are ignored in favour of
            // this one.
            b.fixedArgument = b.operation->readArgument(*argument, _ctx);
            if (!b.fixedArgument) return false;
        } else if (!b.operation->params.empty()) {
            // The parameter lists must match as a whole. An operation without parameters skips
            // this test and can be bound to any event, whose arguments it does not receive.
            if (b.operation->params != b.event->params) {
                auto at = _ctx.Enter("call");
                return _ctx.Fail("operation '" + b.operation->name +
                                 "' does not take the event's arguments");
            }
            b.passEventArguments = true;
        }
        out.push_back(std::move(b));
        return true;
    }

    // Runs after all fields and overrides are read, since both can leave references in the
    // context. Only the part before the slash is looked up here; `assign` receives the object and
    // returns a fault text, empty on success.
    bool ResolveReferences() {
        for (auto& p : _ctx.TakePendingReferences()) {
            auto slash = p.reference.find('/');
            auto it = _ids.find(p.reference.substr(0, slash));
            if (it == _ids.end())
                return _ctx.FailAt(ReadContext::PointerOf(p.path),
                                   "dangling reference '" + p.reference + "'");
            std::string why = p.assign(it->second);
            if (!why.empty())
                return _ctx.FailAt(ReadContext::PointerOf(p.path),
                                   "reference '" + p.reference + "': " + why);
        }
        // Reached only when every reference has been assigned, so these callbacks do not run on a
        // half-resolved file.
        _ctx.RunAfterResolve();
        return true;
    }

    // The handlers capture copies of what they need and not `b`, which goes away with the list
    // when BuildAll returns.
    void Connect(PreparedBinding& b) {
        auto invoke = b.operation->invoke;
        void* target = b.targetSelf;
        std::function<void(const void* const*)> handler;
        if (b.fixedArgument) {
            // The captured shared pointer keeps the fixed argument alive as long as the handler.
            // Operations take an array of pointers to their arguments, here one with a single
            // element.
            handler = [invoke, target, arg = b.fixedArgument](const void* const*) {
                const void* args[] = {arg.get()};
                invoke(target, args);
            };
        } else if (b.passEventArguments) {
            handler = [invoke, target](const void* const* args) { invoke(target, args); };
        } else {
            handler = [invoke, target](const void* const*) { invoke(target, nullptr); };
        }
        // The handler holds only a raw pointer to the target, so the target's life token is handed
        // over with it.
        b.event->subscribe(b.sourceSelf, b.target->lifeToken(), std::move(handler));
    }

    ReadContext _ctx;
    World& _world;
    const BuildOptions& _options;
    std::vector<GameObject*> _roots;
    std::unordered_map<std::string, GameObject*> _ids;
    std::vector<PendingComponent> _components;
    std::vector<PendingOverrides> _overrides;
    std::vector<Asset*> _heldTemplates;
};

}  // namespace

// Uses a fresh builder for each document. Templates held during the build are released when it
// goes out of scope, after the result has been determined.
bool BuildDocument(const Value& document, const std::string& file, World& world,
                   const BuildOptions& options, std::vector<GameObject*>& roots,
                   std::string& error) {
    FileBuilder builder(file, world, options);
    return builder.Build(document, roots, error);
}

}  // namespace engine
