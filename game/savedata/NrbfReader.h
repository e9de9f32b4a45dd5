// Reads one MS-NRBF stream into a document, for damaged or hostile input too: every length,
// count, id and reference is checked against the bytes left and the limits below before
// anything is allocated, nesting is bounded, and any fault ends the read with a
// SerializationException naming it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/savedata/NrbfDocument.h"

namespace varnholt::nrbf {

struct ReadLimits {
    size_t maxNodes = size_t(1) << 18;   // objects, arrays and strings
    size_t maxValues = size_t(1) << 21;  // members and array elements, all together
    size_t maxArrayLength = size_t(1) << 20;
    int maxDepth = 32;  // records nested inside member slots
};

// The root object is document.root. Every reference is resolved (Value::node set).
void ReadStream(const uint8_t* data, size_t size, Document& document,
                const ReadLimits& limits = ReadLimits());

}  // namespace varnholt::nrbf
