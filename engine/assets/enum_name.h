// One named value of an enumeration, for the name table that files read the enumeration by.
// Declare the table next to the enum, in its namespace (a member enum: in the class's
// namespace), so that reflection finds it:
//   inline std::span<const engine::EnumName<eColour>> EnumNames(eColour) {
//       static constexpr engine::EnumName<eColour> names[] = {{"None", eColour::None}, ...};
//       return names;
//   }
#pragma once

namespace engine {

template <class E>
struct EnumName {
    const char* name;
    E value;
};

}  // namespace engine
