/*
 * Reads a virtual axis or button from a file as a plain string and makes it the object's name; on
 * failure the name is unchanged, and a registered object keeps its own.
 */
#include "engine/input/virtual_input_codecs.h"

namespace engine {

namespace {
template <class Input>
bool ReadInputName(const Value& v, Input& out, ReadContext& ctx) {
    std::string name;
    if (!ReadValue(v, name, ctx)) return false;
    out.SetName(std::move(name));
    return true;
}
}  // namespace

bool FieldCodec<VirtualAxis>::Read(const Value& v, VirtualAxis& out, ReadContext& ctx) {
    return ReadInputName(v, out, ctx);
}

bool FieldCodec<VirtualButton>::Read(const Value& v, VirtualButton& out, ReadContext& ctx) {
    return ReadInputName(v, out, ctx);
}

}  // namespace engine
