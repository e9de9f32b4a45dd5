// The four kinds of requirement.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/fwd.h"
#include "game/defs/IRequirementInfo.h"

namespace varnholt {

// Equal: the battle has been started at least once; NotEqual: never.
class RequirementBattleStartedInfo : public IRequirementInfo {
public:
    eEqualType _equalType = eEqualType::Equal;
    std::string battleId;

    eRequirementType GetRequirementType() const override { return eRequirementType::BattleStarted; }
    bool IsFulfilled() const override;

    static void Reflect(engine::Reflector<RequirementBattleStartedInfo>& r);
};

// Equal: the battle has been completed; NotEqual: it has not.
class RequirementBattleCompleteInfo : public IRequirementInfo {
public:
    eEqualType _equalType = eEqualType::Equal;
    std::string battleId;

    eRequirementType GetRequirementType() const override {
        return eRequirementType::BattleComplete;
    }
    bool IsFulfilled() const override;

    static void Reflect(engine::Reflector<RequirementBattleCompleteInfo>& r);
};

// Equal: the onboarding step is marked complete; NotEqual: it is not.
class RequirementOnboardingStepCompleteInfo : public IRequirementInfo {
public:
    eEqualType _equalType = eEqualType::Equal;
    std::string onboardingStepId;

    eRequirementType GetRequirementType() const override {
        return eRequirementType::OnboardingStepComplete;
    }
    bool IsFulfilled() const override;

    static void Reflect(engine::Reflector<RequirementOnboardingStepCompleteInfo>& r);
};

// The player's reputation level is at least `level`.
class RequirementReputationLevelInfo : public IRequirementInfo {
public:
    int32_t level = 0;

    eRequirementType GetRequirementType() const override {
        return eRequirementType::ReputationLevel;
    }
    bool IsFulfilled() const override;

    static void Reflect(engine::Reflector<RequirementReputationLevelInfo>& r);
};

// Operations over a list of requirements.
class RequirementInfo {
public:
    // True for a missing or empty list; otherwise stops at the first unmet element.
    static bool AreAllRequirementsMet(const RequirementInfoList* requirementInfos);
    static bool IsContainingType(const RequirementInfoList& requirementInfos,
                                 eRequirementType type);
    template <class T>
    static const T* GetFirstInfoOfType(const RequirementInfoList* requirementInfos) {
        if (!requirementInfos) return nullptr;
        for (const auto& info : *requirementInfos)
            if (auto* t = dynamic_cast<const T*>(info.get())) return t;
        return nullptr;
    }
};

}  // namespace varnholt
