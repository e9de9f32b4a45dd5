/*
 * Binds the JSON member names of a dialogue and its lines to their fields; each entry of lineInfos
 * is read through the line type's own binding.
 */
#include "game/defs/DialogueInfo.h"

#include "engine/assets/reflection.h"

namespace varnholt {

void DialogueLineInfo::Reflect(engine::Reflector<DialogueLineInfo>& r) {
    r.Name("DialogueLineInfo")
        .Field("characterId", &DialogueLineInfo::characterId)
        .Field("textId", &DialogueLineInfo::textId);
}

void DialogueInfo::Reflect(engine::Reflector<DialogueInfo>& r) {
    r.Name("DialogueInfo")
        .Field("id", &DialogueInfo::id)
        .Field("lineInfos", &DialogueInfo::lineInfos);
}

}  // namespace varnholt
