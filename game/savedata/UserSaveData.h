// "User.dat": the player's identity, language and accepted policies.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/savedata/SaveDataFile.h"

namespace varnholt {

class UserSaveData : public SaveDataFile<UserSaveData> {
public:
    static inline const std::string kFileName = "User.dat";

    UserSaveData() { SetDefaults(); }

    std::string id;  // a version-4 UUID, lower-case, made once with the record
    eLanguageType language = eLanguageType::en;
    std::map<eUserPolicyType, bool> policyAcceptance;

    bool IsPolicyAccepted(eUserPolicyType policyId) const;
    // Does not mark the record; the caller does.
    void AcceptPolicy(eUserPolicyType policyId);

    std::string className() const override { return "UserSaveData"; }
    void SetDefaults() override;
    void SerializeValues(SerializationWriter& writer) const override;
    void DeserializeValues(SerializationReader& reader) override;

private:
    // The stored members, each key once, for both directions.
    template <class Self, class Io>
    static void Members(Self& self, Io io);

    // 36 characters, four hyphens, lower-case hexadecimal digits.
    static std::string NewUuid();
};

}  // namespace varnholt
