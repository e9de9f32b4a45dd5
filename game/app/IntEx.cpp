/*
 * Turns integers into short display texts and wraps indices. Grouping of thousands is delegated to
 * AppDefs.
 */
#include "game/app/IntEx.h"

#include "game/app/AppDefs.h"
#include "game/app/TextFormat.h"

namespace varnholt {

std::string IntEx::ToLetterString(int value) {
    if (value < 0) return "";
    std::string result;
    for (;;) {
        result.insert(result.begin(), static_cast<char>('A' + value % 26));
        if (value <= 25) break;
        // The minus one is needed because there is no zero letter: 702 gives A and leaves 26,
        // which gives A and leaves 0, the last A.
        value = value / 26 - 1;
    }
    return result;
}

std::string IntEx::ToOrdinalString(int number) {
    const char* suffix;
    // A tens digit of 1 overrides the last digit, so 111 gets "th".
    if ((number / 10) % 10 == 1) {
        suffix = "th";
    } else {
        switch (number % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: suffix = "th"; break;
        }
    }
    return TextFormat::Format("{0}{1}", {number, suffix});
}

// Adding max lifts a negative remainder: Loop(0, -1, 5) goes from -1 to 4.
int IntEx::Loop(int number, int delta, int max) { return ((number + delta) % max + max) % max; }

std::string IntEx::SeparateIntoThousands(int valueToCheck) {
    return AppDefs::GetCultureTypeForNumber(valueToCheck, eCultureNumberType::Number, false);
}

}  // namespace varnholt
