/*
 * Turns JSON text into a Value tree in a single pass, with parser events driving a Builder.
 * Scalars go through Put and containers through Open; both use Place to attach the value to the
 * innermost open container, or to make it the root. The stack of open containers serves two ends:
 * it says where the next value belongs, and after a failure it spells out the path for the error
 * message. ParseJson runs the parser and hands back either a whole tree or a null value with an
 * error.
 */
#include "engine/assets/value.h"

#include <nlohmann/json.hpp>

namespace engine {

Value Value::MakeBool(bool b) {
    Value v;
    v._type = Type::Bool;
    v._bool = b;
    return v;
}
Value Value::MakeNumber(double n) {
    Value v;
    v._type = Type::Number;
    v._number = n;
    return v;
}
Value Value::MakeString(std::string s) {
    Value v;
    v._type = Type::String;
    v._string = std::move(s);
    return v;
}
Value Value::MakeArray() {
    Value v;
    v._type = Type::Array;
    return v;
}
Value Value::MakeObject() {
    Value v;
    v._type = Type::Object;
    return v;
}

// Linear search in authored order, so with duplicate keys the first one wins; the parser keeps
// them all. The pointer goes stale once members are added to this object.
const Value* Value::Find(std::string_view key) const {
    for (auto& [name, value] : _members)
        if (name == key) return &value;
    return nullptr;
}

const char* Value::TypeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "boolean";
        case Type::Number: return "number";
        case Type::String: return "string";
        case Type::Array: return "array";
        case Type::Object: return "object";
    }
    return "?";
}

// Works in one pass over the input, so the "~" it writes is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string EscapePointerSegment(std::string_view segment) {
    std::string out;
    for (char c : segment) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

namespace {
// Builds the value tree straight from the parser's events: no intermediate DOM, and the depth
// limit is checked before anything deep is built.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(Value& root) : _root(root) {}

    bool null() override { return Put(Value()); }
    bool boolean(bool b) override { return Put(Value::MakeBool(b)); }
    bool number_integer(number_integer_t n) override {
        // Numbers are all stored as double, so integers beyond 2^53 in magnitude may be rounded.
        return Put(Value::MakeNumber(static_cast<double>(n)));
    }
    bool number_unsigned(number_unsigned_t n) override {
        return Put(Value::MakeNumber(static_cast<double>(n)));
    }
    bool number_float(number_float_t n, const string_t&) override {
        return Put(Value::MakeNumber(n));
    }
    bool string(string_t& s) override { return Put(Value::MakeString(std::move(s))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(Value::MakeObject()); }
    bool key(string_t& k) override {
        // Held until the value arrives: Place moves it into the new member, and Pointer reads it
        // if parsing stops in between.
        _key = std::move(k);
        return true;
    }
    bool end_object() override {
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Value::MakeArray()); }
    bool end_array() override {
        _stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        _errorPosition = position;
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: reason"
        auto at = what.find("line ");
        // Cuts the library's prefix so the message starts at "line"; a message without a position
        // is kept whole.
        _reason = at == std::string::npos ? what : what.substr(at);
        return false;
    }

    // Where the parser stood: the JSON pointer of the value being read.
    std::string Pointer() const {
        // Containers below the top already hold the child being read, so their last entry names
        // it; the top array's next item is not stored yet, so its index is the item count. For a
        // bad value at the second "id" in {"objects":[{"id":"a"},{"id": the root gives "/objects",
        // the array of two gives "/1" and the pending key gives "/id".
        std::string out;
        for (size_t i = 0; i < _stack.size(); ++i) {
            const Value* v = _stack[i];
            bool inner = i + 1 < _stack.size();
            if (v->isArray()) {
                size_t n = v->items().size();
                out += '/';
                out += std::to_string(inner ? n - 1 : n);
            } else if (inner) {
                out += '/';
                out += EscapePointerSegment(v->members().back().first);
            } else if (!_key.empty()) {
                out += '/';
                out += EscapePointerSegment(_key);
            }
        }
        return out.empty() ? "/" : out;
    }

    std::string error;
    std::string _reason;
    std::size_t _errorPosition = 0;

private:
    bool Fail(const char* reason) {
        error = reason;
        return false;
    }
    // Returns the value's address inside the tree, which Open keeps on the stack. Growing a vector
    // may move its elements, but only the top container ever grows and its earlier children are
    // closed by then, so the stacked pointers stay valid.
    Value* Place(Value v) {
        if (_stack.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Value* parent = _stack.back();
        if (parent->isArray()) {
            parent->items().push_back(std::move(v));
            return &parent->items().back();
        }
        parent->members().emplace_back(std::move(_key), std::move(v));
        return &parent->members().back().second;
    }
    bool Put(Value v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Value v) {
        // Checked before the value is placed: 96 containers may be open at once and the 97th stops
        // the parse.
        if (static_cast<int>(_stack.size()) >= kMaxJsonDepth) return Fail("nesting too deep");
        _stack.push_back(Place(std::move(v)));
        return true;
    }

    Value& _root;
    std::vector<Value*> _stack;
    std::string _key;
};

}  // namespace

bool ParseJson(std::string_view text, Value& out, std::string& error) {
    out = Value();
    Builder builder(out);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // An exception is reported like a refusal by the builder, so none derived from
        // std::exception leaves this function.
        builder.error = e.what();
    }
    if (ok) return true;
    if (!builder._reason.empty()) {
        // The parser's own message already carries line and column.
        error = builder.Pointer() + ": " + builder._reason;
    } else {
        error = builder.Pointer() + ": " + (builder.error.empty() ? "invalid JSON" : builder.error);
    }
    // Drops the partly built tree. This comes after the error text is made, because Pointer
    // follows pointers into it.
    out = Value();
    return false;
}

}  // namespace engine
