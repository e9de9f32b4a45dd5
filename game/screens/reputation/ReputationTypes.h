#pragma once

namespace varnholt {

void RegisterReputationTypes();

}  // namespace varnholt
