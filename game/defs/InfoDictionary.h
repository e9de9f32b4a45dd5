// A serialisable dictionary as the definition files write it: { "pairs": [ { "key": ...,
// "value": ... }, ... ] } (read through InfoDictionaryCodec.h).
#pragma once

#include "game/savedata/SerializedDictionary.h"

namespace varnholt {

template <class TK, class TV>
class InfoDictionary : public SerializedDictionary<TK, TV> {};

}  // namespace varnholt
