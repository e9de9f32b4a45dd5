// Writes a document as one MS-NRBF stream (the .NET binary object format).
//
// Layout of a save file, record by record (all integers little-endian, texts as
// length-prefixed UTF-8 with a 7-bit variable-length size):
//
//   SerializedStreamHeader (0)   root id 1, header id -1, version 1.0
//   BinaryLibrary (12)           the game's module, "Varnholt, Version=..., Culture=neutral,
//                                PublicKeyToken=null", written before the first class using it
//   ClassWithMembersAndTypes (5) the record: class name (UserSaveData, ...), member names in the
//                                order SerializeValues adds them, then each member's type:
//                                  int, float, yes/no    Primitive (Int32, Single, Boolean)
//                                  text                  String
//                                  enumeration           Class "eName"
//                                  nested record         Class "BattleData", ...
//                                  list of text          StringArray
//                                  list of int           PrimitiveArray Int32
//                                  list of records       Class "BattleData[]"
//                                  map K -> V            Class "SaveMap`2[[K],[V]]"
//                                then the library id and the member values:
//                                  primitives            raw bytes
//                                  text                  BinaryObjectString (6), or ObjectNull (10)
//                                  enumeration           inline class record, one Int32 "value__"
//                                  everything else       MemberReference (9) to a later record
//   the referenced records, first referenced first written:
//     nested records             ClassWithMembersAndTypes, or ClassWithId (1) when a record of the
//                                same class and members was written before
//     list of text               ArraySingleString (17)
//     list of int                ArraySinglePrimitive (15)
//     list of records            BinaryArray (7), single, rank 1, of Class "BattleData", elements
//                                MemberReference
//     map                        class record with members "Keys" (Class "K[]": a BinaryArray of
//                                inline enumeration records) and "Values" (an array of V)
//   MessageEnd (11)
#pragma once

#include <cstdint>
#include <vector>

#include "game/savedata/NrbfDocument.h"

namespace varnholt::nrbf {

// Throws SerializationException when the document cannot be written (a dangling node).
std::vector<uint8_t> WriteStream(const Document& document);

}  // namespace varnholt::nrbf
