/*
 * Fills "{index,alignment:pattern}" placeholders with text and numbers, independently of the
 * system locale's grouping rules. Format scans the string once, copies literal characters, and
 * sends numeric arguments to FormatNumber, except that a float without a pattern goes straight to
 * RoundTrip. FormatNumber picks a standard form by the first letter or falls back to FormatCustom,
 * and both build on FixedDigits and GroupThousands. Failures travel back as false; Format then
 * logs a warning and returns the format string unchanged.
 */
#include "game/app/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"

namespace varnholt {

namespace {
// Digits of |value| rounded half away from zero to `decimals` places.
std::string FixedDigits(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // Rounding happens before printing because snprintf may round halves to even: 2.5 with no
    // decimals must give 3, not 2. The sign is dropped here, so callers put it back.
    double rounded = std::round(std::fabs(value) * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

std::string GroupThousands(const std::string& digits) {
    size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string rest = dot == std::string::npos ? "" : digits.substr(dot);
    std::string out;
    int count = 0;
    for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
        // Digits are counted from the right, and the check on count avoids a trailing comma:
        // 1234567 becomes 1,234,567.
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out + rest;
}

bool ParsePrecision(std::string_view text, int fallback, int& out) {
    if (text.empty()) {
        out = fallback;
        return true;
    }
    // At most two digits are accepted, which limits the result to 0 to 99. Format also uses this
    // to read alignment widths.
    if (text.size() > 2) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// Custom patterns: '0' forces a digit, '#' an optional one, one '.' splits whole and decimals,
// ',' between digit places asks for thousands groups.
bool FormatCustom(double value, std::string_view pattern, std::string& out) {
    int minWhole = 0, minDecimals = 0, maxDecimals = 0;
    bool afterDot = false, grouping = false, sawDigit = false;
    for (char c : pattern) {
        if (c == '0' || c == '#') {
            sawDigit = true;
            if (afterDot) {
                ++maxDecimals;
                // A '0' makes the places before it mandatory too, so ".#0" always shows two
                // decimals.
                if (c == '0') minDecimals = maxDecimals;
            } else if (c == '0') {
                ++minWhole;
            }
        } else if (c == '.') {
            if (afterDot) return false;
            afterDot = true;
        } else if (c == ',') {
            // A comma after the dot is accepted but has no effect.
            grouping = grouping || !afterDot;
        } else {
            return false;
        }
    }
    if (!sawDigit) return false;
    std::string digits = FixedDigits(value, maxDecimals);
    size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string decimals = dot == std::string::npos ? "" : digits.substr(dot + 1);
    // Only optional places are trimmed: 1.5 with "0.0##" is first 1.500, then 1.5.
    while (decimals.size() > static_cast<size_t>(minDecimals) && decimals.back() == '0')
        decimals.pop_back();
    // Without a '0' before the dot, a zero whole part disappears, so 0.5 with "#.##" prints ".5".
    if (whole == "0" && minWhole == 0) whole.clear();
    while (whole.size() < static_cast<size_t>(minWhole)) whole.insert(whole.begin(), '0');
    // Grouping follows the zero padding so that padded digits are grouped as well: 7 with "0,000"
    // gives "0,007".
    if (grouping) whole = GroupThousands(whole);
    std::string body = whole + (decimals.empty() ? "" : "." + decimals);
    if (body.empty()) body = "0";
    // A value that rounds to zero loses its minus: -0.001 with "0.00" prints "0.00".
    bool negative = value < 0 && body.find_first_not_of("0.,") != std::string::npos;
    out = (negative ? "-" : "") + body;
    return true;
}

// Shortest digits from the scientific form, laid out as the English culture's general format:
// fixed from 0.0001 up to below 1E+15, otherwise "d.dddE+XX".
template <class F>
std::string ShortestText(F value) {
    // These must be handled first, since their text has no exponent for the parsing below to find.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    size_t e = text.find('e');
    int exponent = 0;
    // from_chars rejects a leading '+', so it is skipped; a '-' is left for it to read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    std::string digits(1, text[0]);
    // The second character is the dot when there is one, so "1.25e-02" yields the digits 125. With
    // a single digit, e is 1 and nothing follows.
    if (e > 1) digits.append(text.substr(2, e - 2));
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        int magnitude = std::abs(exponent);
        out.append(exponent < 0 ? "E-" : "E+");
        if (magnitude < 10) out += '0';
        return out.append(std::to_string(magnitude));
    }
    if (exponent < 0) {
        // 0.05 has exponent -2, so one zero goes between "0." and the digit 5.
        out.append("0.").append(static_cast<size_t>(-exponent - 1), '0');
        return out.append(digits);
    }
    auto whole = static_cast<size_t>(exponent) + 1;
    // Too few digits means a whole number that needs zeros: 1200 has digits 12 and exponent 3, so
    // two are added. Otherwise the dot goes after the whole part, as in 123.45.
    if (digits.size() <= whole) return out.append(digits).append(whole - digits.size(), '0');
    return out.append(digits, 0, whole).append(".").append(digits, whole);
}

void Warn(std::string_view format) {
    DebugEx::LogWarning(DebugLoggerChannels::kText,
                        "Malformed format string: " + std::string(format));
}
}  // namespace

bool TextFormat::FormatNumber(double value, bool integral, std::string_view pattern,
                              std::string& out) {
    if (pattern.empty()) {
        // An integral value is printed without a decimal point or exponent.
        out = integral ? std::to_string(static_cast<long long>(value)) : RoundTrip(value);
        return true;
    }
    char kind = pattern[0];
    std::string_view precisionText = pattern.substr(1);
    bool negative = value < 0;
    int precision;
    switch (kind) {
        case 'N':
        case 'n':
            if (!ParsePrecision(precisionText, 2, precision)) return false;
            out = GroupThousands(FixedDigits(value, precision));
            if (negative && out.find_first_not_of("0.,") != std::string::npos) out = "-" + out;
            return true;
        case 'C':
        case 'c':
            if (!ParsePrecision(precisionText, 2, precision)) return false;
            out = "$" + GroupThousands(FixedDigits(value, precision));
            // The minus goes in front of the currency sign, as in "-$5.00", and '$' is in the
            // skipped set so that it does not count as a nonzero digit.
            if (negative && out.find_first_not_of("$0.,") != std::string::npos) out = "-" + out;
            return true;
        case 'F':
        case 'f':
            if (!ParsePrecision(precisionText, 2, precision)) return false;
            out = FixedDigits(value, precision);
            if (negative && out.find_first_not_of("0.") != std::string::npos) out = "-" + out;
            return true;
        case 'D':
        case 'd': {
            // This form is for integers only. Zeros are added before the sign, so -7 with "D3"
            // gives "-007".
            if (!integral || !ParsePrecision(precisionText, 0, precision)) return false;
            std::string digits = std::to_string(static_cast<long long>(std::fabs(value)));
            while (digits.size() < static_cast<size_t>(precision))
                digits.insert(digits.begin(), '0');
            out = (negative ? "-" : "") + digits;
            return true;
        }
        // The whole pattern is passed on, because its first character is already part of the
        // custom layout.
        default: return FormatCustom(value, pattern, out);
    }
}

std::string TextFormat::RoundTrip(double value) { return ShortestText(value); }
// Shortest digits depend on the type: 0.1f gives "0.1" here, but widened to double it would give
// 0.10000000149011612.
std::string TextFormat::RoundTrip(float value) { return ShortestText(value); }

std::string TextFormat::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    // The pointers stay valid because the argument list outlives this call; nothing is copied.
    std::vector<const FormatArg*> list;
    for (const FormatArg& a : args) list.push_back(&a);
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // A closing brace is literal only when doubled; a lone one makes the whole string
        // malformed.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Warn(format);
            return std::string(format);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            Warn(format);
            return std::string(format);
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view pattern = colon == std::string_view::npos ? "" : item.substr(colon + 1);
        size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        int alignment = 0;
        // At most three characters are allowed, so a numeric index cannot overflow.
        bool ok = !indexText.empty() && indexText.size() < 4;
        size_t index = 0;
        for (char d : indexText) {
            ok = ok && d >= '0' && d <= '9';
            index = index * 10 + (d - '0');
        }
        if (ok && comma != std::string_view::npos) {
            std::string_view alignText = head.substr(comma + 1);
            bool left = !alignText.empty() && alignText[0] == '-';
            if (left) alignText.remove_prefix(1);
            // ParsePrecision accepts empty text, so "{0,}" and "{0,-}" have to be refused
            // separately.
            ok = ParsePrecision(alignText, 0, alignment) && !alignText.empty();
            if (left) alignment = -alignment;
        }
        if (!ok || index >= list.size()) {
            Warn(format);
            return std::string(format);
        }
        std::string text;
        const auto& value = list[index]->value();
        // Text arguments ignore any pattern, but alignment still applies.
        if (const auto* s = std::get_if<std::string>(&value)) {
            text = *s;
        } else if (const auto* single = std::get_if<float>(&value); single && pattern.empty()) {
            text = RoundTrip(*single);  // at its own precision, not the double it widens to
        } else {
            bool integral = std::holds_alternative<long long>(value);
            double number = integral ? static_cast<double>(std::get<long long>(value))
                            : single ? *single
                                     : std::get<double>(value);
            if (!FormatNumber(number, integral, pattern, text)) {
                Warn(format);
                return std::string(format);
            }
        }
        size_t width = static_cast<size_t>(std::abs(alignment));
        if (text.size() < width) {
            std::string pad(width - text.size(), ' ');
            // Positive widths align right, negative ones left: "ab" in "{0,5}" gets three leading
            // spaces. Longer text is never cut.
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace varnholt
