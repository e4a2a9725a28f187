/*
 * Checks the binary form of object graphs from three sides: what is written must read back with
 * the same values and the same sharing, streams of older format versions must stay readable, and
 * malformed streams must end in a SerializationError with a telling message. Round trips compare
 * object identity directly and leave many plain values to a comparison of typed JSON text. Streams
 * the current writer would not produce are put together byte by byte, either through BinOut or as
 * plain strings, and then encoded as Base64 for the reader. The last tests cover tables with freed
 * slots, whose layout only the slot-keeping forms preserve.
 */
#include <gtest/gtest.h>

#include "SerializationSamples.h"
#include "StreamHeader.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::BinOut;
using Common::IO::Serialize::SerializationError;

// Builds the graph that the round-trip and truncation tests share: one Weapon reached by two
// paths, a null element, a plain Item beside the subclass, and values in the fields that JSON or
// the binary form leaves out.
std::shared_ptr<Bag> SharedBag() {
  auto bag = std::make_shared<Bag>();
  auto w = std::make_shared<Weapon>();
  w->Name = "Bow";
  w->Damage = 2.5f;
  w->Speed = Kind::Fast;
  bag->Items = {w, nullptr, std::make_shared<Item>()};
  bag->Main = w;  // the same object twice
  bag->Counts.Add(Kind::Slow, 3);
  bag->Counts.Add(Kind::Fast, 4);
  bag->Where = {5, 6};
  bag->Fixed = {1, 2, 3};
  bag->Coins.RawValue() = 9;
  bag->Title.RawValue() = "t";
  bag->Cache = 42;
  bag->Hidden = "kept";
  return bag;
}

// Text form used to compare two bags at once. It does not show Hidden, and it comes out equal
// although Cache differs (42 against -1), so those two fields need checks of their own.
std::string Typed(const std::shared_ptr<Bag>& b) { return JsonSerialization::Serialization(b, false, false, true); }

TEST(BinarySerialization, RoundTripKeepsSharedReferencesAndRunTimeTypes) {
  auto bag = SharedBag();
  // The reader gets the same packed flag as the writer, so each form is tried against itself.
  for (bool packed : {false, true}) {
    std::string text = BinarySerialization::Serialization(bag, packed);
    auto back = BinarySerialization::Deserialization<Bag>(text, packed);
    ASSERT_TRUE(back);
    // Equal pointers show that the Weapon was rebuilt once and linked twice; two equal copies
    // would fail here. The next check makes sure that the result does not point back into the
    // source graph.
    EXPECT_EQ(back->Main, back->Items[0]);
    EXPECT_NE(back->Main, bag->Main);
    EXPECT_TRUE(std::dynamic_pointer_cast<Weapon>(back->Main));
    EXPECT_EQ(back->Items[1], nullptr);
    EXPECT_EQ(back->Fixed, (std::vector<int>{1, 2, 3}));  // replaced, not appended
    EXPECT_EQ(back->Cache, -1);                           // not serialized
    EXPECT_EQ(back->Hidden, "kept");                      // not in JSON, but in this form
    EXPECT_EQ(back->RestoredCount, 1);
    EXPECT_EQ(Typed(back), Typed(bag));
  }
}

// Fills the fields with values that are easily lost on the way: a negative in the narrowest
// integer, all 64 bits set, negative zero, text with a NUL inside and the lowest TimeSpan. The
// second half does the same for the keeper types, with one item shared among several of them.
TEST(BinarySerialization, RoundTripOfEveryValueKindAndKeeper) {
  auto s = std::make_shared<Scalars>();
  s->B = true;
  s->I8 = -1;
  s->U64 = ~0ull;
  s->F = -0.0f;
  s->D = 1e300;
  // The explicit length of 8 matters: built from the literal alone, the string would stop at the
  // NUL and hold just "nul".
  s->S = std::string("nul\0byte", 8);
  // An optional that is set but holds empty text, which is not the same as an unset one.
  s->OS = "";
  s->OI = -7;
  s->E = Kind::Slow;
  s->G = Common::Guid::NewGuid();
  s->When = Common::DateTime(2001, 2, 3, 4, 5, 6, 7, Common::DateTimeKind::Local);
  s->Span = Common::TimeSpan::MinValue();
  s->Points = {{1, 2}, {3, 4}};
  s->Table.Add("k", 0.5);
  auto sq = std::make_shared<Square>();
  sq->Side = 1.5;
  s->Figure = sq;
  auto back = BinarySerialization::Deserialization<Scalars>(BinarySerialization::Serialization(s, true), true);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->S, s->S);
  EXPECT_EQ(back->When.Kind(), Common::DateTimeKind::Local);
  // The sign bit is tested because -0.0f == 0.0f is true, so an equality check would not notice a
  // lost sign.
  EXPECT_TRUE(std::signbit(back->F));
  EXPECT_EQ(JsonSerialization::Serialization(back, false, false, true), JsonSerialization::Serialization(s, false, false, true));

  auto k = std::make_shared<Keepers>();
  auto item = std::make_shared<Item>();
  // The same item goes into the list twice, into the dictionary and into Chosen; the checks below
  // expect one restored object behind all four places.
  k->Things.RawList() = {item, item};
  k->ById.RawDictionary().Add(item->Id, item);
  k->Places.RawDictionary().Add(Kind::Fast, {1, 1});
  k->Chosen.RawValue() = item;
  k->Chosen.RawUpdating() = true;
  k->Gems.RawValue() = 77;
  auto kb = BinarySerialization::Deserialization<Keepers>(BinarySerialization::Serialization(k, true), true);
  ASSERT_TRUE(kb);
  ASSERT_EQ(kb->Things.RawList().size(), 2u);
  EXPECT_EQ(kb->Things.RawList()[0], kb->Things.RawList()[1]);
  EXPECT_EQ(*kb->ById.RawDictionary().Find(item->Id), kb->Things.RawList()[0]);
  EXPECT_EQ(kb->Chosen.RawValue(), kb->Things.RawList()[0]);
  EXPECT_TRUE(kb->Chosen.RawUpdating());
  EXPECT_EQ(kb->Gems.RawValue(), 77);
  // The owner must be the restored object; a pointer carried over from k would fail here.
  EXPECT_EQ(kb->Numbers.Owner, kb.get());
}

// A null root is a valid stream and reads back as null, whereas a root whose type does not fit the
// requested one is an error.
TEST(BinarySerialization, NullRootAndRootOfAnotherType) {
  std::shared_ptr<Bag> none;
  EXPECT_EQ(BinarySerialization::Deserialization<Bag>(BinarySerialization::Serialization(none, true), true), nullptr);
  std::string node = BinarySerialization::Serialization(std::make_shared<Node>(), true);
  EXPECT_THROW(BinarySerialization::Deserialization<Bag>(node, true), SerializationError);
  // The declared base accepts a subclass.
  std::shared_ptr<Item> w = std::make_shared<Weapon>();
  EXPECT_TRUE(std::dynamic_pointer_cast<Weapon>(
      BinarySerialization::Deserialization<Item>(BinarySerialization::Serialization(w, false), false)));
}

// A stream made when format version 1 was written; it must stay readable.
TEST(BinarySerialization, StoredVersionOneStreamStaysReadable) {
  // The stream is a literal and not the output of today's writer, so a change made to writer and
  // reader alike cannot hide a break with stored data.
  const char* stored =
      "VFZPRwEAAwAZU2FtcGxlLkZvcm1zLk5vZGUsIFNhbXBsZQIFVmFsdWUETmV4dAQAAAABAAAAEAAAAAEBBAAAAAIAAAACAAAAAgA=";
  auto n = BinarySerialization::Deserialization<Node>(stored, false);
  ASSERT_TRUE(n && n->Next);
  EXPECT_EQ(n->Value, 1);
  EXPECT_EQ(n->Next->Value, 2);
  EXPECT_EQ(n->Next->Next, n);  // the loop is kept
  // The two nodes own each other through shared pointers. Cutting one link lets the counts fall to
  // zero when n goes out of scope; otherwise the pair would never be freed.
  n->Next->Next = nullptr;
}

// A stream of format version 2, stored when that version was written; it must stay readable.
TEST(BinarySerialization, StoredVersionTwoStreamStaysReadable) {
  const char* node = "VFZPRwIAAwAZU2FtcGxlLkZvcm1zLk5vZGUsIFNhbXBsZQIFVmFsdWUABE5leHQDAQYDAQQCAgA=";
  auto n = BinarySerialization::Deserialization<Node>(node, false);
  ASSERT_TRUE(n && n->Next);
  EXPECT_EQ(n->Value, -1);
  EXPECT_EQ(n->Next->Value, 2);
  EXPECT_EQ(n->Next->Next, n);  // the loop is kept
  n->Next->Next = nullptr;
  const char* scalars =
      "VFZPRwIAAQAcU2FtcGxlLkZvcm1zLlNjYWxhcnMsIFNhbXBsZRUBQgACSTgAAlU4AANJMTYAA1UxNgADSTMyAANVMzIAA0k2NAAD"
      "VTY0AAFGAQFEAgFTAwJPUwMCT0kDAUUAAUcDBFdoZW4DBFNwYW4DBlBvaW50cwMFVGFibGUDBkZpZ3VyZQMB/wEAgwKAgAL/////"
      "D4DQrPMO////////////Af///////////wEAAMA/AAAAAAAAEMACAWEEAQJ0dwIBewQQAAAAAAAAAAAAAAAAAAAAAAgAAAAAAAAA"
      "AAgAAAAAAAAAACYBABpTYW1wbGUuRm9ybXMuUG9pbnQsIFNhbXBsZQIBWAABWQAICQEAAQA=";
  // Several expected values sit at the edge of their width or beyond the signed range, such as
  // -128, 32768 and 4000000000, so a wrong width or a wrong sign extension shows up.
  auto s = BinarySerialization::Deserialization<Scalars>(scalars, false);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->B);
  EXPECT_EQ(s->I8, -128);
  EXPECT_EQ(s->U8, 0);
  EXPECT_EQ(s->I16, -130);
  EXPECT_EQ(s->U16, 32768u);
  EXPECT_EQ(s->I32, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s->U32, 4000000000u);
  EXPECT_EQ(s->I64, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(s->U64, std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(s->F, 1.5f);
  EXPECT_EQ(s->D, -4.0);
  EXPECT_EQ(s->S, "a");
  EXPECT_EQ(s->OS, std::optional<std::string>("tw"));
  EXPECT_EQ(s->OI, std::optional<int>(-62));
  EXPECT_EQ(s->E, Kind::Slow);
  EXPECT_EQ(s->Points, (std::vector<Point>{{4, -5}}));
}

// Members are matched by name: a member the reader lacks is skipped, a member the stream lacks
// keeps its constructed value.
TEST(BinarySerialization, MembersMatchByName) {
  for (std::uint16_t version : {1, 2, 3}) {
    SCOPED_TRACE(version);
    BinOut out;
    Testing::StreamHeader(out, version);
    out.Byte(1);
    out.VarUInt(0);
    out.Text("Sample.Forms.Point, Sample");
    out.VarUInt(5);
    // Kind bytes follow the member names from version 2 on; a version 1 definition has names only,
    // so nothing is written for it.
    const auto kind = [&](Common::IO::Serialize::WireKind k) {
      if (version >= 2) out.Byte(static_cast<std::uint8_t>(k));
    };
    using Common::IO::Serialize::WireKind;
    // Of these names Point has only Y, and X is missing on purpose. The four unknown members have
    // four different kinds, so the reader must know how to step over each kind.
    for (auto [name, k] : {std::pair{"Y", WireKind::Number}, std::pair{"Removed", WireKind::Sized},
                           std::pair{"Gone", WireKind::Number}, std::pair{"Old", WireKind::Eight},
                           std::pair{"Older", WireKind::Four}}) {
      out.Text(name);
      kind(k);
    }
    if (version >= 2) {
      // From version 2 the values follow in the order of the definition, each in the shape its
      // kind announces. If the reader skipped one by the wrong number of bytes, the stream would
      // no longer end where the record does.
      out.VarInt<std::int32_t>(-300);
      std::size_t at = out.BeginMember();
      out.Text(std::string(200, 'o'));  // a length of two bytes
      out.EndMember(at);
      out.VarInt<std::uint64_t>(1ull << 40);
      out.Fixed<std::uint64_t>(5);
      out.Fixed<std::uint32_t>(6);
    } else {
      // In version 1 each member is wrapped in a blob instead, so an unknown one can be skipped
      // without knowing its type.
      std::size_t at = out.BeginBlob();
      out.Fixed<std::int32_t>(-300);
      out.EndBlob(at);
      at = out.BeginBlob();
      out.Text(std::string(200, 'o'));
      out.EndBlob(at);
      // Stands for Gone, Old and Older; their content does not matter, as the reader has no such
      // members.
      for (int i = 0; i < 3; ++i) {
        at = out.BeginBlob();
        out.Fixed<std::uint64_t>(5);
        out.EndBlob(at);
      }
    }
    // Point is a value record; read it inside a vector of points as the member form does.
    std::string bytes = out.Bytes;
    // The first 6 bytes are the header: four letters and a two-byte version. Byte 6 was the record
    // tag; for a vector of value records the element count stands there instead. Both happen to be
    // 1, but they mean different things.
    std::string vec = bytes.substr(0, 6) + std::string(1, '\x01') + bytes.substr(7);
    auto points = BinarySerialization::Deserialization<std::vector<Point>>(CompressString::ToBase64(vec), false);
    ASSERT_EQ(points.size(), 1u);
    // X keeps the 0 it was constructed with, and Y has the stored -300.
    EXPECT_EQ(points[0], (Point{0, -300}));
  }
}

// Runs a table of malformed streams under each of three version numbers and expects a
// SerializationError that names the fault. It then tries a root of the wrong type and every
// truncation of a valid stream.
TEST(BinarySerialization, HostileStreamsFailClearly) {
  for (char version : {'\x01', '\x02', '\x03'}) {
  SCOPED_TRACE(static_cast<int>(version));
  // Puts the given bytes after a valid header, so a case reaches the reader's checks on the body.
  auto stream = [&](std::initializer_list<int> tail) {
    std::string b = "TVOG";
    b += version;
    b += '\0';
    for (int c : tail) b += static_cast<char>(c);
    return CompressString::ToBase64(b);
  };
  std::string nodeName = "Sample.Forms.Node, Sample";
  // Puts a complete Node record without members in front of the given bytes. The name is 25
  // characters long, so its length fits the single byte written for it.
  auto withType = [&](std::initializer_list<int> after) {
    std::string b = "TVOG";
    b += version;
    b += '\0';
    b += '\x01';  // a record
    b += '\0';    // type definition
    b += static_cast<char>(nodeName.size());
    b += nodeName;
    b += '\0';  // no members
    for (int c : after) b += static_cast<char>(c);
    return CompressString::ToBase64(b);
  };
  struct Case {
    std::string Text;
    const char* Message;
  };
  // Makes a chain of 301 nodes, each nested in the one before, which the writer accepts and the
  // reader must refuse for its depth.
  auto chain = std::make_shared<Node>();
  for (int i = 0; i < 300; ++i) {
    auto n = std::make_shared<Node>();
    n->Next = chain;
    chain = n;
  }
  std::string deep = BinarySerialization::Serialization(chain, false);
  // After the header, 1 starts a record and 2 refers back to an earlier object. So {2, 0} names
  // object 0 before there is one, {1, 5} uses type 5 without a definition, and {1, 0, 0x7f}
  // announces a name of 127 bytes with none left. The run of 0xff is a variable-length number that
  // does not end within the ten bytes 64 bits can need. The literals with a length of 7 contain
  // NULs that would otherwise cut them short.
  const Case cases[] = {
      {CompressString::ToBase64("XXXX\x01"), "not an object-graph stream"},
      {stream({}), "ends early"},
      {CompressString::ToBase64(std::string("TVOG\x06\0\x00", 7)), "version 6"},
      {CompressString::ToBase64(std::string("TVOG\0\0\x00", 7)), "version 0"},
      {stream({}) + "=", "not Base64"},
      {stream({7}), "unknown reference tag"},
      {stream({2, 0}), "was not read"},
      {stream({1, 5}), "was not defined"},
      {stream({1, 0, 3, 'a', 'b', 'c', 0}), "Unknown record type \"abc\""},
      {stream({1, 0, 0x7f}), "exceeds the stream"},
      {stream({1, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}), "malformed"},
      {withType({0}), "goes on after"},
      {deep, "nests too deeply"},
  };
  for (const auto& c : cases) {
    try {
      BinarySerialization::Deserialization<Node>(c.Text, false);
      // Reached when a bad stream was read without complaint. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << "no error for case " << c.Message;
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Message << " -> " << e.what();
    }
  }
  }
  // A Node in a place declared as Item is refused.
  std::string wrong = BinarySerialization::Serialization(std::make_shared<Node>(), false);
  EXPECT_THROW(BinarySerialization::Deserialization<Item>(wrong, false), SerializationError);
  // Cutting a valid stream anywhere fails cleanly.
  std::string full = CompressString::FromBase64(BinarySerialization::Serialization(SharedBag(), false));
  // The cut is made in the raw bytes and encoded again, so it meets the stream reader's own checks
  // and not those of Base64. The lengths run from the empty stream to one that lacks just its last
  // byte.
  for (std::size_t n = 0; n < full.size(); ++n) {
    EXPECT_THROW(BinarySerialization::Deserialization<Bag>(CompressString::ToBase64(full.substr(0, n)), false), SerializationError)
        << n;
  }
}

// Version-2 members whose bytes do not fit their kind or their local type fail, naming the member.
TEST(BinarySerialization, BadVersionTwoMembersFailByName) {
  using namespace std::string_literals;
  using Common::IO::Serialize::WireKind;
  struct Case {
    std::uint8_t IKind;  // the kind the stream gives I32
    std::string B, I;    // the members' bytes
    const char* Message;  // empty: read
  };
  const auto number = static_cast<std::uint8_t>(WireKind::Number);
  // Numbers are zigzag-coded in groups of seven bits, so 0x0e is 14 and means 7. The five bytes
  // ending in 0x10 give 4294967296, which means 2147483648, one above the int32 maximum; with the
  // lowest bit set they mean -2147483649, one below the minimum. A lone 0x80 promises another byte
  // that does not come. In the last case the kind itself is unknown, so the message names no
  // member.
  const Case cases[] = {
      {number, "\x01"s, "\x0e"s, ""},
      {number, "\x01"s, "\x8e\x00"s, ""},  // a longer form of the same number
      {number, "\x02"s, "\x0e"s, ".B: a bool of value 2"},
      {number, "\x01"s, "\x80\x80\x80\x80\x10"s, ".I32: the number 2147483648 is out of its range"},
      {number, "\x01"s, "\x81\x80\x80\x80\x10"s, ".I32: the number -2147483649 is out of its range"},
      {number, "\x01"s, "\x80"s, ".I32: the stream ends early"},
      {number, "\x01"s, "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"s, ".I32: malformed"},
      {static_cast<std::uint8_t>(WireKind::Sized), "\x01"s, "\x01\x0e"s, ".I32: stored as a value of kind 3"},
      {static_cast<std::uint8_t>(WireKind::Four), "\x01"s, "\0\0\0\0"s, ".I32: stored as a value of kind 1"},
      {4, "\x01"s, "\x0e"s, "unknown kind 4"},
  };
  for (const auto& c : cases) {
    BinOut out;
    Testing::StreamHeader(out, 2);
    out.Byte(1);
    out.VarUInt(0);
    out.Text("Sample.Forms.Scalars, Sample");
    out.VarUInt(2);
    out.Text("B");
    out.Byte(number);
    out.Text("I32");
    out.Byte(c.IKind);
    // The values come after the whole definition and in its order, B first and then I32.
    out.Bytes += c.B + c.I;
    const std::string text = CompressString::ToBase64(out.Bytes);
    SCOPED_TRACE(c.Message);
    Testing::ExpectScalarsReadOrFailure(text, c.Message);
  }
}


// A table with freed slots (new keys take "e"'s, then "b"'s) goes on, after the stored forms,
// exactly as the live table: the same keys in the same order once more keys are added. The
// default forms stay version 4 and lay the entries out in the first slots.
TEST(BinarySerialization, StoredFormsKeepTheFreedSlotsOfTables) {
  using Table = Common::DataKeepers::OrderedDictionary<std::string, double>;
  // Takes the table by value, so the added keys do not disturb the table under test and it can be
  // examined again.
  const auto keysAfterAdding = [](Table t) {
    for (const char* k : {"x", "y", "z"}) t.Add(k, 0);
    std::vector<std::string> keys;
    for (const auto& [k, v] : t) keys.push_back(k);
    return keys;
  };
  auto live = std::make_shared<Scalars>();
  for (const char* k : {"a", "b", "c", "d", "e", "f"}) live->Table.Add(k, 1);
  // The slot freed last is reused first: x takes the place of e, y that of b, and z goes to the
  // end, which gives a, y, c, d, x, f, z.
  live->Table.Remove("b");
  live->Table.Remove("e");
  const std::vector<std::string> goesOn = {"a", "y", "c", "d", "x", "f", "z"};
  ASSERT_EQ(keysAfterAdding(live->Table), goesOn);
  // The version is stored low byte first in bytes 4 and 5, right after the four letters; 5 is 05
  // 00.
  const auto versionOf = [](const std::string& text) {
    const std::string b = CompressString::FromBase64(text);
    return static_cast<int>(static_cast<unsigned char>(b[4]) | static_cast<unsigned char>(b[5]) << 8);
  };
  for (bool packed : {false, true}) {
    const std::string stored = BinarySerialization::SerializationKeepingSlots(live, packed);
    EXPECT_EQ(keysAfterAdding(BinarySerialization::Deserialization<Scalars>(stored, packed)->Table), goesOn) << packed;
  }
  EXPECT_EQ(versionOf(BinarySerialization::SerializationKeepingSlots(live, false)), 5);
  EXPECT_EQ(keysAfterAdding(BinarySerialization::GetCopyKeepingSlots(live)->Table), goesOn);
  // The other forms (peers' messages, the engine's copies) are as before.
  const std::string plain = BinarySerialization::Serialization(live, false);
  EXPECT_EQ(versionOf(plain), 4);
  // Here the freed slots are gone, so the four remaining keys close up and the new ones follow in
  // the order they were added.
  const std::vector<std::string> compact = {"a", "c", "d", "f", "x", "y", "z"};
  EXPECT_EQ(keysAfterAdding(BinarySerialization::Deserialization<Scalars>(plain, false)->Table), compact);
  EXPECT_EQ(keysAfterAdding(BinarySerialization::GetCopy(live)->Table), compact);
}

// Entries and freed slots together fill the table: one entry and one freed slot make slots 0 and
// 1, and the entry takes whichever is not freed.
TEST(BinarySerialization, FreedSlotsNoTableCouldHaveFail) {
  // A root table of one entry (7: 0) and the given freed slots.
  const auto stream = [](std::initializer_list<int> free) {
    BinOut out;
    // Must be set before the header is written, since the header carries the version and a stream
    // that keeps slots has its own.
    out.KeepSlots = true;
    Detail::WriteBinaryHeader(out);
    out.VarUInt(1);
    out.VarInt(7);
    out.VarInt(0);
    out.VarUInt(free.size());
    for (int f : free) out.VarUInt(static_cast<std::uint64_t>(f));
    return CompressString::ToBase64(out.Bytes);
  };
  using Table = Common::DataKeepers::OrderedDictionary<int, int>;
  auto good = BinarySerialization::Deserialization<Table>(stream({0}), false);
  EXPECT_EQ(good.FreeSlots(), std::vector<int>{0});
  // With slot 0 freed, the single entry lands in slot 1.
  EXPECT_EQ(good.SlotAt(1)->first, 7);
  // Slot 2 lies outside a table of two slots, and the other two lists name the same slot twice.
  for (auto free : {std::initializer_list<int>{2}, {1, 1}, {0, 0}}) {
    EXPECT_THROW(BinarySerialization::Deserialization<Table>(stream(free), false), SerializationError);
  }
  BinOut out;
  out.KeepSlots = true;
  out.CopyGuidRuns = false;
  // These two settings do not go together; the writer refuses them with a logic_error, as a
  // mistake in the calling code and not in the data.
  EXPECT_THROW(Detail::WriteBinaryHeader(out), std::logic_error);
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
