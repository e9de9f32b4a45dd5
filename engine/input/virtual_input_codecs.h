// How files name the on-screen controls' virtual axes and buttons: by their names
// ("MovementHorizontal", "ActionJoystick"). Include only in the .cpp files that register types:
// it brings in the reflection templates.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/input/virtual_input.h"

namespace engine {

template <>
struct FieldCodec<VirtualAxis> {
    static bool Read(const Value& v, VirtualAxis& out, ReadContext& ctx);
};
template <>
struct FieldCodec<VirtualButton> {
    static bool Read(const Value& v, VirtualButton& out, ReadContext& ctx);
};

}  // namespace engine
