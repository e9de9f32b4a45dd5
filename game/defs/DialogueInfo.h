// A dialogue: lines shown in order, each spoken by a character.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fwd.h"

namespace varnholt {

class DialogueLineInfo {
public:
    std::string characterId;  // a CharacterInfo id
    std::string textId;       // sub-id of the line's text under (Dialogue, dialogue id)

    static void Reflect(engine::Reflector<DialogueLineInfo>& r);
};

class DialogueInfo {
public:
    std::string id;
    std::vector<DialogueLineInfo> lineInfos;

    static void Reflect(engine::Reflector<DialogueInfo>& r);
};

}  // namespace varnholt
