// The type-resolution hook handed to the reader: it resolves nothing itself, so stored class
// names are resolved in the default way (by name).
#pragma once

#include <optional>
#include <string>

namespace varnholt {

class SaveDataBinder {
public:
    virtual ~SaveDataBinder() = default;
    // The type to build for a stored class, or nothing for the default.
    virtual std::optional<std::string> BindToType(const std::string& assemblyName,
                                                  const std::string& typeName) {
        (void)assemblyName;
        (void)typeName;
        return std::nullopt;
    }
};

}  // namespace varnholt
