// The side a ship fights on. Ships of one group never damage or target each other.
#pragma once

#include <span>

namespace engine {
template <class E>
struct EnumName;
}  // namespace engine

namespace varnholt {

enum class eUnitTargetGroup { None = 0, User = 1, Default = 2 };
std::span<const engine::EnumName<eUnitTargetGroup>> EnumNames(eUnitTargetGroup);

}  // namespace varnholt
