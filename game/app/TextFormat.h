// Composite format strings as the texts use them, with the English culture:
// "{0}", "{1:0}", "{3:00}", "{0:N0}" (1,234,567), "{0:C0}" ($1,234), "{0:N}", "{0:C}", "{0:F1}",
// "{0:D3}", custom patterns of 0, # and one '.', alignment "{0,5}", and "{{" / "}}".
// A number without a pattern prints in its shortest round-trip form at its own precision
// (a float's 1.8 as "1.8"), with an exponent ("1E+15", "1E-05") outside the fixed range.
// A malformed format string (or a placeholder with no argument) gives the text unformatted and
// one warning on the "Text" channel; it never throws.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace varnholt {

class FormatArg {
public:
    template <class N>
    requires(std::is_integral_v<N> && !std::is_same_v<N, bool>) FormatArg(N value)
        : _value(static_cast<long long>(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}

    const std::variant<long long, double, float, std::string>& value() const { return _value; }

private:
    std::variant<long long, double, float, std::string> _value;
};

namespace TextFormat {
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);
// One value with a .NET-style numeric format ("N0", "C", "00", ...); false when malformed.
bool FormatNumber(double value, bool integral, std::string_view pattern, std::string& out);
// The shortest text that reads back as exactly `value`.
std::string RoundTrip(double value);
std::string RoundTrip(float value);
}  // namespace TextFormat

}  // namespace varnholt
