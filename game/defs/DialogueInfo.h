// A dialogue: lines shown in order, each spoken by a character.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflection.h"

namespace varnholt {

class DialogueLineInfo {
public:
    std::string characterId;  // a CharacterInfo id
    std::string textId;       // sub-id of the line's text under (Dialogue, dialogue id)

    static void Reflect(engine::Reflector<DialogueLineInfo>& r) {
        r.Name("DialogueLineInfo")
            .Field("characterId", &DialogueLineInfo::characterId)
            .Field("textId", &DialogueLineInfo::textId);
    }
};

class DialogueInfo {
public:
    std::string id;
    std::vector<DialogueLineInfo> lineInfos;

    static void Reflect(engine::Reflector<DialogueInfo>& r) {
        r.Name("DialogueInfo")
            .Field("id", &DialogueInfo::id)
            .Field("lineInfos", &DialogueInfo::lineInfos);
    }
};

}  // namespace varnholt
