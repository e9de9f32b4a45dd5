// Reads definition tables (JSON text) onto records through the same reflection as scene files:
// members map by name onto the fields a record declares in its Reflect function, and a
// polymorphic member (std::unique_ptr<Base>) names its concrete class with "$type".
//
//   struct CurrencyInfo {
//       std::string id; int cap = 0;
//       static void Reflect(engine::Reflector<CurrencyInfo>& r) {
//           r.Name("CurrencyInfo").Field("id", &CurrencyInfo::id).Field("cap", &CurrencyInfo::cap);
//       }
//   };
//   std::vector<CurrencyInfo> table;
//   if (engine::ReadJson(text, "CurrencyInfo.json", table)) ...
//
// A fault (bad JSON, wrong type, unknown member or type) logs one error line with the file and
// the JSON pointer, and the read answers false.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/reflection.h"

namespace engine {

namespace detail {
void ReportReadFault(const std::string& line, std::string* error);
}

// Reads `value` onto `out` in place. With `error` given the fault line goes there, else to
// the log.
template <class T>
bool ReadJsonValue(const Value& value, const std::string& file, T& out,
                   std::string* error = nullptr) {
    ReadContext ctx(file);
    bool ok = ReadValue(value, out, ctx) && !ctx.failed();
    if (ok) ctx.RunAfterResolve();
    if (!ok)
        detail::ReportReadFault(ctx.failed() ? ctx.error() : file + ": /: cannot be read", error);
    return ok;
}

template <class T>
bool ReadJson(std::string_view text, const std::string& file, T& out,
              std::string* error = nullptr) {
    Value value;
    std::string why;
    if (!ParseJson(text, value, why)) {
        detail::ReportReadFault(file + ": " + why, error);
        return false;
    }
    return ReadJsonValue(value, file, out, error);
}

}  // namespace engine
