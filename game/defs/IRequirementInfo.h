// A condition on the player's progress, read from the save records each time it is asked.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/enum_name.h"
#include "engine/assets/fwd.h"

namespace varnholt {

enum class eRequirementType {
    None = 0,
    BattleStarted = 1,
    BattleComplete = 2,
    OnboardingStepComplete = 3,
    ReputationLevel = 4,
};

enum class eEqualType { Equal = 0, NotEqual = 1 };
// The argument serves to select the overload by enum type; its value is not used. A new enumerator
// needs a row here to have a name in files.
inline std::span<const engine::EnumName<eEqualType>> EnumNames(eEqualType) {
    // Static storage keeps the returned span valid after the call.
    static constexpr engine::EnumName<eEqualType> names[] = {{"Equal", eEqualType::Equal},
                                                             {"NotEqual", eEqualType::NotEqual}};
    return names;
}

class IRequirementInfo {
public:
    // RequirementInfoList deletes concrete requirements through this base, which needs a virtual
    // destructor.
    virtual ~IRequirementInfo() = default;
    virtual eRequirementType GetRequirementType() const = 0;
    virtual bool IsFulfilled() const = 0;

    static void Reflect(engine::Reflector<IRequirementInfo>& r);
};

using RequirementInfoList = std::vector<std::unique_ptr<IRequirementInfo>>;

}  // namespace varnholt
