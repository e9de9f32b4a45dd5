// A parsed JSON document as a small value tree, so readers of authored files never include the
// JSON library. Members of an object keep their authored order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Value() = default;
    static Value MakeBool(bool b);
    static Value MakeNumber(double n);
    static Value MakeString(std::string s);
    static Value MakeArray();
    static Value MakeObject();

    Type type() const { return _type; }
    bool isNull() const { return _type == Type::Null; }
    bool isBool() const { return _type == Type::Bool; }
    bool isNumber() const { return _type == Type::Number; }
    bool isString() const { return _type == Type::String; }
    bool isArray() const { return _type == Type::Array; }
    bool isObject() const { return _type == Type::Object; }

    bool asBool() const { return _bool; }
    double asNumber() const { return _number; }
    const std::string& asString() const { return _string; }
    // Array items (empty unless an array).
    const std::vector<Value>& items() const { return _items; }
    std::vector<Value>& items() { return _items; }
    // Object members in authored order (empty unless an object).
    const std::vector<std::pair<std::string, Value>>& members() const { return _members; }
    std::vector<std::pair<std::string, Value>>& members() { return _members; }
    // The member named `key`, or nullptr (also when this is not an object).
    const Value* Find(std::string_view key) const;

    // "number", "string", ...: for error messages.
    static const char* TypeName(Type type);

private:
    Type _type = Type::Null;
    bool _bool = false;
    double _number = 0;
    std::string _string;
    std::vector<Value> _items;
    std::vector<std::pair<std::string, Value>> _members;
};

// Parses JSON text. On failure returns false and sets `error` to "line L, column C: reason".
// Nesting deeper than kMaxJsonDepth is refused (authored files never come close).
constexpr int kMaxJsonDepth = 96;
bool ParseJson(std::string_view text, Value& out, std::string& error);

// One segment of a JSON pointer, escaped ("~" -> "~0", "/" -> "~1").
std::string EscapePointerSegment(std::string_view segment);

}  // namespace engine
