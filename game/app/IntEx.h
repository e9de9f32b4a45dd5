// Number-to-text conversions.
#pragma once

#include <string>

namespace varnholt {

class IntEx {
public:
    // 0 → A, 25 → Z, 26 → AA, 701 → ZZ, 702 → AAA; negative → empty.
    static std::string ToLetterString(int value);
    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th.
    static std::string ToOrdinalString(int number);
    // (number + delta) wrapped into [0, max); max must not be 0.
    static int Loop(int number, int delta, int max);
    // Digits in groups of three separated by ",".
    static std::string SeparateIntoThousands(int valueToCheck);
};

}  // namespace varnholt
