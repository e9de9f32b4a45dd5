/*
 * Keeps a user's id, language and accepted policies, and makes the id. Saving and loading share
 * the Members template, so both use the same keys, after the base class has handled its own
 * members.
 */
#include "game/savedata/UserSaveData.h"

#include "engine/core/random.h"

#include "game/savedata/SaveMembers.h"

namespace varnholt {

namespace {
const std::string kIdKey = "IdKey";
const std::string kLanguageKey = "LanguageKey";
const std::string kPolicyAcceptanceKey = "PolicyAcceptanceKey";
}  // namespace

std::string UserSaveData::NewUuid() {
    // From the shared source: a seeded run repeats exactly, and an unseeded one is seeded from
    // the system's entropy, so installs still differ.
    uint8_t bytes[16];
    // Four draws fill the 16 bytes, low byte first: 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 16; i += 4) {
        uint32_t r = engine::Random::NextUInt();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    // Byte 6 gets the version 4 in its upper half, so 0xAB becomes 0x4B. Byte 8 gets the variant
    // bits 10 on top, so 0xFF becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

bool UserSaveData::IsPolicyAccepted(eUserPolicyType policyId) const {
    // find adds no entry, so asking about an unknown policy answers false and leaves the saved map
    // unchanged.
    auto it = policyAcceptance.find(policyId);
    return it != policyAcceptance.end() && it->second;
}

void UserSaveData::AcceptPolicy(eUserPolicyType policyId) { policyAcceptance[policyId] = true; }

void UserSaveData::SetDefaults() {
    SaveData::SetDefaults();
    // Each reset draws a new id, so the old one is lost unless a later read restores it.
    id = NewUuid();
    language = eLanguageType::en;
    policyAcceptance.clear();
}

template <class Self, class Io>
void UserSaveData::Members(Self& self, Io io) {
    io(kIdKey, self.id);
    io(kLanguageKey, self.language);
    io(kPolicyAcceptanceKey, self.policyAcceptance);
}

void UserSaveData::SerializeValues(SerializationWriter& writer) const {
    SaveData::SerializeValues(writer);
    Members(*this, MemberWriter(writer));
}

void UserSaveData::DeserializeValues(SerializationReader& reader) {
    SaveData::DeserializeValues(reader);
    Members(*this, MemberReader(reader));
}

}  // namespace varnholt
