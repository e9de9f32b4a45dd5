// Components and records the asset tests read from files.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/reflection.h"
#include "engine/core/world.h"

namespace test {

// Every test component writes what happens to it here.
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so test sources that
    // include this header share a single journal. Entries stay until someone clears them, so a
    // test that compares the full contents has to start from an empty list.
    static std::vector<std::string> journal;
    return journal;
}

enum class eMood { None = 0, Calm = 1, Angry = 2 };
// The argument is unnamed because its type alone selects this overload. The returned span stays
// valid after the call because the array it points into is static.
inline std::span<const engine::EnumName<eMood>> EnumNames(eMood) {
    static constexpr engine::EnumName<eMood> names[] = {
        {"None", eMood::None}, {"Calm", eMood::Calm}, {"Angry", eMood::Angry}};
    return names;
}

struct Crew {
    std::string name;
    int age = 0;
    static void Reflect(engine::Reflector<Crew>& r) {
        r.Name("Crew").Field("name", &Crew::name).Field("age", &Crew::age);
    }
};

struct Cargo {
    // Probe owns these objects through pointers to the base, so the destructor must be virtual for
    // a GoldCargo to be destroyed completely.
    virtual ~Cargo() = default;
    virtual int Worth() const { return weight; }
    int weight = 0;
    static void Reflect(engine::Reflector<Cargo>& r) {
        r.Name("Cargo").Field("weight", &Cargo::weight);
    }
};
struct GoldCargo : Cargo {
    int coins = 0;
    // A weight of 5 with 3 coins is worth 5 + 3 * 10 = 35, while a plain Cargo of the same weight
    // is worth 5. The result therefore shows which type was really created.
    int Worth() const override { return weight + coins * 10; }
    static void Reflect(engine::Reflector<GoldCargo>& r) {
        // Base links to Cargo's own description, so weight is described there and not repeated
        // here.
        r.Name("GoldCargo").Base<Cargo>().Field("coins", &GoldCargo::coins);
    }
};

// Probe names Relay in a reference field before the class is defined, so it has to be declared
// first.
class Relay;

// Holds a field of every kind and records its lifecycle.
class Probe : public engine::Component {
public:
    static void Reflect(engine::Reflector<Probe>& r) {
        r.Name("Probe")
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("flag", &Probe::flag)
            .Field("label", &Probe::label)
            .Field("mood", &Probe::mood)
            .Field("size", &Probe::size)
            .Field("offset", &Probe::offset)
            .Field("turn", &Probe::turn)
            .Field("tint", &Probe::tint)
            .Field("list", &Probe::list)
            .Field("table", &Probe::table)
            .Field("sound", &Probe::sound)
            .Field("other", &Probe::other)
            .Field("relay", &Probe::relay)
            .Field("crew", &Probe::crew)
            .Field("cargo", &Probe::cargo)
            .Field("freeze", &Probe::freeze)
            .Field("mount", &Probe::mount)
            .Operation("Ping", &Probe::Ping)
            .Operation("Add", &Probe::Add)
            .Event("pingEvent", &Probe::pingEvent)
            .Event("countEvent", &Probe::countEvent);
    }

    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    eMood mood = eMood::None;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Quaternion turn;
    engine::Color tint;
    std::vector<int> list;
    std::map<std::string, float> table;
    engine::AssetReference sound;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Relay> relay;
    Crew crew;
    // Owning pointers to the base let one list hold plain and gold cargo side by side. Storing
    // Cargo by value would slice off coins and the override.
    std::vector<std::unique_ptr<Cargo>> cargo;
    // The braces set all three flags to false. Without them the array could hold indeterminate
    // values.
    std::array<bool, 3> freeze{};
    engine::TransformRef mount;

    engine::Event<> pingEvent;
    engine::Event<int> countEvent;

    // The label goes in front so that entries from several probes can be told apart. An empty
    // label leaves just ".Ping".
    void Ping() { Journal().push_back(label + ".Ping"); }
    // The entry records the argument, not the new total: with count at 2, Add(3) leaves 5 and
    // writes "Add(3)" after the label.
    void Add(int n) {
        count += n;
        Journal().push_back(label + ".Add(" + std::to_string(n) + ")");
    }

protected:
    // The suffix is written just when the reference is set, so an empty one is not dereferenced
    // and gives the plain entry.
    void Awake() override {
        // References are resolved before any Awake.
        Journal().push_back(label + ".Awake" + (other ? " other=" + other->name() : ""));
    }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Forwards calls so bindings can be chained and ordered.
class Relay : public engine::Component {
public:
    static void Reflect(engine::Reflector<Relay>& r) {
        r.Name("Relay")
            .Field("tag", &Relay::tag)
            .Operation("Fire", &Relay::Fire)
            .Operation("Note", &Relay::Note)
            .Operation("Count", &Relay::Count)
            .Operation("Say", &Relay::Say)
            .Event("firedEvent", &Relay::firedEvent)
            .Event("countedEvent", &Relay::countedEvent);
    }
    std::string tag;
    engine::Event<> firedEvent;
    engine::Event<int> countedEvent;

    // The entry is written before the event is invoked, so this relay's line precedes whatever its
    // listeners write. If A's event is bound to B's Note, the journal reads "A.Fire", then
    // "B.Note".
    void Fire() {
        Journal().push_back(tag + ".Fire");
        firedEvent.Invoke();
    }
    void Note() { Journal().push_back(tag + ".Note"); }
    void Count(int n) {
        Journal().push_back(tag + ".Count(" + std::to_string(n) + ")");
        // The number is passed on unchanged, so it can be followed along a chain of relays.
        countedEvent.Invoke(n);
    }
    void Say(const std::string& text) { Journal().push_back(tag + ".Say(" + text + ")"); }
};

// A derived component: inherits Relay's fields, operations and events.
class LoudRelay : public Relay {
public:
    static void Reflect(engine::Reflector<LoudRelay>& r) {
        r.Name("LoudRelay").Base<Relay>().Field("volume", &LoudRelay::volume);
    }
    float volume = 0;
};

// Bases are registered ahead of the types derived from them: Relay before LoudRelay, Cargo before
// GoldCargo. The eMood enum has no entry here, because its names come from EnumNames.
inline void RegisterTestTypes() {
    engine::RegisterType<Probe>();
    engine::RegisterType<Relay>();
    engine::RegisterType<LoudRelay>();
    engine::RegisterType<Crew>();
    engine::RegisterType<Cargo>();
    engine::RegisterType<GoldCargo>();
}

// The name is appended as given after one slash, so it may itself contain subfolders.
inline std::string DataDir(const std::string& name) {
    return std::string(VARNHOLT_TEST_DATA_DIR) + "/" + name;
}

}  // namespace test
