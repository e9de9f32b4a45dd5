// A value a file may give or leave out, for authored settings that are applied once the object
// is built rather than stored as they are.
#pragma once

namespace engine::ui {

template <class T>
struct Authored {
    T value{};
    bool set = false;
};

}  // namespace engine::ui
