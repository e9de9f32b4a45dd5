#pragma once

namespace varnholt {

void RegisterOnboardingTypes();

}  // namespace varnholt
