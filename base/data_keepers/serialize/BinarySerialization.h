#pragma once
// The packed object-graph form of records and deep copies.
//
// Stream layout, version 5 (fixed-width integers little-endian; "varint" is LEB128, seven bits
// a byte, low bits first):
//   header   "TVOG" and a 16-bit format version (CurrentVersion)
//   value    the root, encoded by its declared type:
//     bool 1 byte (0 or 1); integers varint, zigzag-coded when signed ((n << 1) ^ (n >> 63));
//     enumerations as their underlying integer; float/double their IEEE bits (4 / 8 bytes);
//     string varint byte count + UTF-8 bytes; Guid 16 bytes; DateTime 8 bytes (ticks, kind in
//     the top two bits); TimeSpan 8 bytes of ticks; optional 1 presence byte + value;
//     vector / ObsList varint count + elements (of Guids: varint count + chunks, below);
//     OrderedDictionary / ObsDictionary varint count
//     + key, value pairs in order + varint count of freed slots + each freed slot's index
//     (varint), the one the next new key takes first; holder value + 1 byte Updating;
//     record by value: type reference + members;
//     shared_ptr: tag 0 null, 1 record (referenced once), 3 record that gets the next object
//     index, 2 + varint index: the record read earlier under that index; 5 record referenced
//     once that gets the next copyable index, 4 + varint index: a new record read from the
//     bytes (type reference and members) of the copyable record of that index.
//   type reference: varint 0 + full name + varint member count + each member's name and kind
//     byte on the first use of a type in the stream, else varint 1 + the type's index in order
//     of definition.
//   member: every member not NotSerialized, in declared order, by its kind (WireKind in
//     Codec.h): 0 a bool, integer or enumeration as its value above; 1 a float (4 bytes); 2 a
//     double (8 bytes); 3 anything else: varint length + the value.
// A reader matches members by name: members it lacks are stepped over by their kind, members the
// stream lacks keep their constructed value; a member whose kind differs from the local one
// fails. Versions only ever append: a reader accepts every version up to its own.
//
// Copies (version 3): the writer writes a record referenced once as a copy (tag 4) when its
// bytes equal those of an earlier copyable record and hold no shared reference (tag 2 or 3) and
// no type definition, so that they read back alone to an equal, separate record. The records
// inside a copy are not copyable themselves; copyable records are numbered when their bytes
// end. Reading copies reads bytes again: a reader refuses a stream whose copies take more than
// Limits::CopyFactor times its bytes (the writer keeps to that bound), so a small stream never
// makes a large graph.
//
// Runs of Guids (version 4): a list of Guids is its count n, then chunks that hold n Guids in
// all, each a varint h = (k << 1) | copy with k >= 1: a literal chunk (copy 0) is followed by
// k Guids of 16 bytes; a copy chunk (copy 1) by a varint `from`, and holds entries from ..
// from + k - 1 of the reader's Guid history: the Guids of the literal chunks read so far, in
// order, outside the bytes of record copies (whose Guids were added when they were first read).
// The writer copies the runs of two or more Guids that it finds in its own history (so a
// player's list of losses that another list repeats takes a few bytes); it takes the Guids of
// a record back out of its history when it writes that record as a copy. Copy chunks count
// 16 bytes a Guid against the reader's bound on copies (above).
//
// Freed slots (version 5): a table's entries sit in its slots in order, skipping the freed
// ones; the reader lays them out so, and new keys then take the freed slots as they would have
// in the written table (OrderedDictionary::SetFreeSlots). Only the stored games are written
// so (SerializationKeepingSlots, GetCopyKeepingSlots): other streams and copies stay version 4,
// their tables read back with the entries in the first slots.
//
// Version 4 (still read, and written by default): the same without the freed slots.
//
// Version 3 (still read): the same as 4 with Guid lists as other vectors.
//
// Version 2 (still read): the same as 3 without tags 4 and 5.
//
// Version 1 (still read): integers and enumerations at their full width; type definitions
// without kind bytes; every member a blob of a 4-byte length + its value.
//
// Serialization answers Base64 of the stream; with isCompress that text is packed again by
// CompressString. After a read and after a copy, every record's OnDeserialized runs once the
// whole graph is restored. Copies are made directly from the member description.
#include <memory>
#include <string>
#include <string_view>

#include "data_keepers/serialize/CompressString.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::Utils::Serializable {

namespace Detail {
inline constexpr std::uint16_t kBinaryVersion = 5;
// The header of the version the writer's switches give (BinOut::KeepSlots on: version 5;
// BinOut::CopyGuidRuns off: version 3; else 4). std::logic_error for KeepSlots without
// CopyGuidRuns.

void WriteBinaryHeader(Common::IO::Serialize::BinOut& out);
// Decodes text into stream bytes and checks the header; answers the offset of the root value
// and the stream's format version.
std::string OpenBinary(std::string_view text, bool isCompress, std::size_t& offset, std::uint16_t& version);
}  // namespace Detail

class BinarySerialization {
 public:
  static constexpr std::uint16_t CurrentVersion = Detail::kBinaryVersion;

  // The form of data (for a record type R, data is a std::shared_ptr<R>; null gives a stream
  // with a null root), packed when isCompress.
  template <class T>
  static std::string Serialization(const T& data, bool isCompress) {
    return Write(data, isCompress, false);
  }
  // The same with every table's freed slots (version 5), for a stored game that must go on as
  // the live one.
  template <class T>
  static std::string SerializationKeepingSlots(const T& data, bool isCompress) {
    return Write(data, isCompress, true);
  }

  // The value read back; T as for JsonSerialization (a polymorphic record type R answers a
  // std::shared_ptr<R>; the root must be an R or a registered subclass).
  template <class T>
  static typename Detail::RootOf<T>::Type Deserialization(std::string_view text, bool isCompress) {
    using namespace Common::IO::Serialize;
    using R = typename Detail::RootOf<T>::Type;
    std::size_t offset = 0;
    std::uint16_t version = 0;
    std::string bytes = Detail::OpenBinary(text, isCompress, offset, version);
    BinIn in(bytes.data() + offset, bytes.data() + bytes.size(), version);
    R result{};
    ReadBinValue(result, in);
    if (in.Remaining() != 0) throw SerializationError("the stream goes on after its root value");
    for (auto& [p, f] : in.AfterRead) f(p.get());
    return result;
  }

  // A deep copy: shared references inside the graph stay shared, nothing is shared with the
  // source, NotSerialized members keep their constructed values (keepers start without
  // listeners), after-read steps run.
  template <class T>
  static T GetCopy(const T& data) {
    return Copy(data, false);
  }
  // The same, every table's copy keeping the source's freed slots.
  template <class T>
  static T GetCopyKeepingSlots(const T& data) {
    return Copy(data, true);
  }

 private:
  template <class T>
  static std::string Write(const T& data, bool isCompress, bool keepSlots) {
    using namespace Common::IO::Serialize;
    BinOut out;
    out.KeepSlots = keepSlots;
    Detail::WriteBinaryHeader(out);
    WriteBinValue(data, out);
    return isCompress ? CompressString::CompressBase64Of(out.Bytes) : CompressString::ToBase64(out.Bytes);
  }
  template <class T>
  static T Copy(const T& data, bool keepSlots) {
    Common::IO::Serialize::CopyContext c;
    c.KeepSlots = keepSlots;
    T copy{};
    Common::IO::Serialize::CopyValue(data, copy, c);
    c.RunAfterRead();
    return copy;
  }
};

}  // namespace Torvane::Utils::Serializable
