// The byte encodings of the binary format and the reader's handling of lists, dictionaries,
// holders, enumerations, short streams and hostile lengths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/StringHolder.h"
#include "PersistenceTestSupport.h"

namespace Torvane::Persistence {
namespace {

using namespace Testing;
using Common::DataKeepers::IntHolder;
using Common::DataKeepers::ObsDictionary;
using Common::DataKeepers::ObsEventType;
using Common::DataKeepers::ObsList;
using Common::DataKeepers::OrderedDictionary;
using ::testing::ElementsAre;

// Enumerations are stored in two bytes although the underlying type has four. Big is there because
// 40000 lies above 32767, the largest value that fits.
enum class Small : std::int32_t { MinusTwo = -2, MinusOne = -1, Big = 40000 };

// The settings the element converters of lists and dictionaries are looked up in. The object is
// built once and stays alive, so readers and writers can keep its address.
const SerializerSettings& Plain() {
  static const SerializerSettings settings;
  return settings;
}

TEST(BinaryFormat, PrimitiveEncodings) {
  // One row: a write and the complete output expected from it.
  struct Case {
    const char* what;
    std::function<void(BinaryDataWriter&)> write;
    Bytes bytes;
  };
  const std::string twoHundred(200, 'x');
  // Numbers are little-endian: 1.0f is 0x3F800000 and comes out as 00 00 80 3F. Strings, lists and
  // dictionaries start with a presence byte, so null (00) stays distinct from empty. A string's
  // length follows as a 7-bit varint, but a list or dictionary count takes a fixed four bytes.
  const std::vector<Case> cases = {
      {"bool true", [](auto& w) { w.WriteBool(true); }, {0x01}},
      {"sbyte -1", [](auto& w) { w.WriteSByte(-1); }, {0xFF}},
      {"int16 -2", [](auto& w) { w.WriteShort(-2); }, {0xFE, 0xFF}},
      {"int32 5", [](auto& w) { w.WriteInt(5); }, {0x05, 0x00, 0x00, 0x00}},
      {"int64 -1", [](auto& w) { w.WriteLong(-1); }, Bytes(8, 0xFF)},
      {"float32 1", [](auto& w) { w.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
      {"float64 1", [](auto& w) { w.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"null string", [](auto& w) { w.WriteString(std::optional<std::string>()); }, {0x00}},
      {"empty string", [](auto& w) { w.WriteString(""); }, {0x01, 0x00}},
      {"abc", [](auto& w) { w.WriteString("abc"); }, {0x01, 0x03, 0x61, 0x62, 0x63}},
      {"utf-8 e-acute", [](auto& w) { w.WriteString("\xC3\xA9"); }, {0x01, 0x02, 0xC3, 0xA9}},
      {"enum -1", [](auto& w) { w.WriteEnum(Small::MinusOne); }, {0xFF, 0xFF}},
      {"enum -2", [](auto& w) { w.WriteEnum(Small::MinusTwo); }, {0xFE, 0xFF}},
      {"list 5 7", [](auto& w) { w.template WriteList<int>(std::vector<int>{5, 7}); },
       {0x01, 0x02, 0, 0, 0, 0x05, 0, 0, 0, 0x07, 0, 0, 0}},
      {"empty list", [](auto& w) { w.template WriteList<int>(std::vector<int>{}); }, {0x01, 0, 0, 0, 0}},
      {"null list", [](auto& w) { w.template WriteList<int>(static_cast<const std::vector<int>*>(nullptr)); }, {0x00}},
      {"list of strings", [](auto& w) { w.template WriteList<std::string>(std::vector<std::string>{"a", ""}); },
       {0x01, 0x02, 0, 0, 0, 0x01, 0x01, 0x61, 0x01, 0x00}},
      {"dictionary", [](auto& w) {
         OrderedDictionary<int, std::string> d;
         d.Set(3, "a");
         // Presence 01, count 1 in four bytes, key 3 in four bytes, then the value as an ordinary
         // string: 01 01 61. Nothing separates a key from its value.
         w.template WriteDict<int, std::string>(d);
       }, {0x01, 0x01, 0, 0, 0, 0x03, 0, 0, 0, 0x01, 0x01, 0x61}},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.write, &Plain()), c.bytes) << c.what;

  // 200 is 128 + 72, so the low seven bits (0x48) go first with the continuation bit set, giving
  // 0xC8, and then 0x01. One presence byte, two length bytes and 200 characters make 203.
  const Bytes long200 = Written([&](auto& w) { w.WriteString(twoHundred); });
  ASSERT_EQ(long200.size(), 203u);
  EXPECT_THAT(Bytes(long200.begin(), long200.begin() + 3), ElementsAre(0x01, 0xC8, 0x01));
}

TEST(BinaryFormat, VarintLengths) {
  // The byte count prefix of strings of these lengths.
  const std::vector<std::pair<std::size_t, Bytes>> cases = {
      {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
  // The lengths sit on both sides of the step from one byte to two (127 and 128) and at the first
  // that needs three (16384). 300 is 2 * 128 + 44, so it is written as 0x2C with the high bit set,
  // 0xAC, and then 0x02.
  for (const auto& [length, prefix] : cases) {
    const std::size_t n = length;
    const Bytes bytes = Written([n](auto& w) { w.WriteString(std::string(n, 'a')); });
    // The comparison starts at index 1 because index 0 holds the presence byte.
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 1 + static_cast<std::ptrdiff_t>(prefix.size())), prefix) << length;
    auto reader = ReaderOf(bytes);
    EXPECT_EQ(reader->ReadString()->size(), length);
  }
}

TEST(BinaryFormat, WriteFailures) {
  // An encoded surrogate, a stray continuation byte and an overlong form are not UTF-8.
  for (const char* bad : {"\xED\xA0\x80", "a\x80", "\xC0\xAF"}) {
    // Writing is strict where reading is lenient: the reader replaces broken UTF-8, as
    // LenientBytes shows, but the writer refuses to produce it.
    EXPECT_THROW(Written([&](auto& w) { w.WriteString(bad); }), BinaryFormatError) << bad;
  }
  EXPECT_THROW(Written([](auto& w) { w.WriteEnum(Small::Big); }), OverflowError);
  // The error is caught inside the callback so that the output can be looked at afterwards. It
  // must be empty: the range check comes before the first byte, and a failed write leaves no
  // half-written number.
  EXPECT_TRUE(Written([](auto& w) {
                try {
                  w.WriteEnum(Small::Big);
                } catch (const OverflowError&) {
                }
              }).empty());
  // A holder is stored as its bare value with no presence byte, so unlike a null list a null
  // holder has no encoding and must fail.
  EXPECT_THROW(Written([](auto& w) { w.template WriteHolder<int, IntHolder>(static_cast<const IntHolder*>(nullptr)); }),
               BinaryFormatError);
}

TEST(BinaryFormat, ReadsBackWhatWasWritten) {
  // The stream carries no type or field marks, so the reads below must follow exactly this order
  // and these widths.
  const Bytes bytes = Written([](auto& w) {
    w.WriteBool(true);
    w.WriteShort(-300);
    w.WriteLong(std::numeric_limits<std::int64_t>::min());
    w.WriteDouble(-0.25);
    w.WriteString(std::optional<std::string>());
    w.WriteString("");
    w.WriteString("abc");
    w.WriteEnum(Small::MinusTwo);
  });
  auto r = ReaderOf(bytes);
  EXPECT_TRUE(r->ReadBool());
  EXPECT_EQ(r->ReadShort(), -300);
  EXPECT_EQ(r->ReadLong(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(r->ReadDouble(), -0.25);
  EXPECT_EQ(r->ReadString(std::string("kept")), "kept");  // null gives the populate value
  EXPECT_EQ(r->ReadString(), "");
  EXPECT_EQ(r->ReadString(), "abc");
  EXPECT_EQ(r->ReadEnum<Small>(), Small::MinusTwo);
  // Nothing may be left over; a read of the wrong width could otherwise go unnoticed at the end.
  EXPECT_EQ(Left(*r), 0);
}

TEST(BinaryFormat, LenientBytes) {
  // Any non-zero byte is true or present; ill-formed UTF-8 reads as U+FFFD per broken part.
  auto r = ReaderOf({0x02, 0x02, 0x01, 0x61, 0x01, 0x05, 0x61, 0xFF, 0xE2, 0x82, 0x62});
  EXPECT_TRUE(r->ReadBool());
  EXPECT_EQ(r->ReadString(), "a");
  // The five bytes are 61 FF E2 82 62. FF can never start a character and gives one U+FFFD; E2 82
  // begins a three-byte character that 62 cuts off, and gives one more for both bytes together.
  // The 62 is then read normally as "b".
  EXPECT_EQ(r->ReadString(), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
  // An enumeration number that names no member is kept as it is.
  auto e = ReaderOf({0x39, 0x30});
  // 39 30 is 0x3039 in little-endian order, which is 12345.
  EXPECT_EQ(static_cast<int>(e->ReadEnum<Small>()), 12345);
}

TEST(BinaryFormat, ListReadModes) {
  const Bytes three = Written([](auto& w) { w.template WriteList<int>(std::vector<int>{1, 2, 3}); }, &Plain());
  const Bytes null = Written([](auto& w) { w.template WriteList<int>(static_cast<const std::vector<int>*>(nullptr)); });

  std::vector<int> five{9, 9, 9, 8, 7};
  // The first flag empties the list before reading, the second forbids it to grow. With both off,
  // elements are overwritten from the front and the list grows only if the stream holds more.
  ReaderOf(three, &Plain())->ReadList<int>(five, false, false);
  EXPECT_THAT(five, ElementsAre(1, 2, 3, 8, 7));  // filled in place, the rest kept

  std::vector<int> one{9};
  auto r = ReaderOf(three, &Plain());
  // Surplus elements still have to be decoded, because the format gives no byte length to skip by.
  // Otherwise the next field would be read from the middle of this list.
  r->ReadList<int>(one, false, true);
  EXPECT_THAT(one, ElementsAre(1));  // the other two were read and dropped
  EXPECT_EQ(Left(*r), 0);

  std::vector<int> reset{4, 4};
  ReaderOf(three, &Plain())->ReadList<int>(reset, true, false);
  EXPECT_THAT(reset, ElementsAre(1, 2, 3));

  std::vector<int> existing{4};
  ReaderOf(null, &Plain())->ReadList<int>(existing, true, false);
  EXPECT_TRUE(existing.empty());  // emptied, not replaced by null
  // With no list given, a null in the stream makes no new one. The list type is spelled out
  // because it cannot be deduced from nullptr.
  EXPECT_EQ((ReaderOf(null, &Plain())->ReadList<int, std::vector<int>>(nullptr, true, false)), nullptr);
}

TEST(BinaryFormat, ObservableCollectionsFireTheirEvents) {
  const Bytes list = Written([](auto& w) { w.template WriteList<int>(std::vector<int>{1, 2}); }, &Plain());
  ObsList<int> obs{7};
  std::vector<ObsEventType> events;
  obs.AddListener([&](ObsEventType t, const auto&) { events.push_back(t); });
  // One clear pair for the old 7, then one add pair for each of the two elements: six events in
  // this order. The elements are thus added singly, not as one batch.
  ReaderOf(list, &Plain())->ReadList<int>(obs, true, false);
  EXPECT_THAT(obs.List(), ElementsAre(1, 2));
  EXPECT_THAT(events, ElementsAre(ObsEventType::ClearBefore, ObsEventType::ClearAfter, ObsEventType::AddBefore,
                                  ObsEventType::AddAfter, ObsEventType::AddBefore, ObsEventType::AddAfter));

  // A repeated key keeps the second value; an observable dictionary reports each store.
  const Bytes dict{0x01, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0x01, 0x61, 0x01, 0, 0, 0, 0x01, 0x01, 0x62};
  OrderedDictionary<int, std::string> plain;
  plain.Set(5, "old");
  // The flag empties the dictionary first, so key 5 is gone. Both entries in the stream have key
  // 1, which leaves a size of 1.
  ReaderOf(dict, &Plain())->ReadDict<int, std::string>(plain, true);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain.At(1), "b");
  ObsDictionary<int, std::string> observed;
  int adds = 0;
  observed.AddListener([&](ObsEventType t, const auto&) { adds += t == ObsEventType::AddAfter; });
  ReaderOf(dict, &Plain())->ReadObsDict<int, std::string>(observed, true);
  EXPECT_EQ(observed.Get(1), "b");
  // Two stores under one key report two adds, although only one entry remains.
  EXPECT_EQ(adds, 2);
}

TEST(BinaryFormat, HolderReadsFireOnlyOnChange) {
  IntHolder holder(258);
  int calls = 0;
  holder.AddListener([&](auto&, int, int) { ++calls; });
  const Bytes same = Written([](auto& w) { w.WriteInt(258); });
  // The holder already has 258, so storing it again is no change and its listener stays silent.
  ReaderOf(same, &Plain())->ReadHolder<int, IntHolder>(holder);
  EXPECT_EQ(calls, 0);
  ReaderOf(Written([](auto& w) { w.WriteInt(3); }), &Plain())->ReadHolder<int, IntHolder>(holder);
  EXPECT_EQ(holder.Get(), 3);
  EXPECT_EQ(calls, 1);
}

TEST(BinaryFormat, MalformedInputFailsClearly) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::function<void(BinaryDataReader&)> read;
    // Tells the two kinds of failure apart: true where the stream has fewer bytes than announced,
    // false where the length itself is invalid.
    bool endOfStream;
    const char* message;
  };
  const auto list = [](BinaryDataReader& r) {
    std::vector<std::string> l;
    r.ReadList<std::string>(l);
  };
  const auto dict = [](BinaryDataReader& r) {
    OrderedDictionary<int, int> d;
    r.ReadDict<int, int>(d);
  };
  const auto string = [](BinaryDataReader& r) { r.ReadString(); };
  // Lengths and counts are checked against the bytes left, and the message gives both numbers. A
  // length varint has at most five bytes, so a sixth is an error. With FF FF FF FF before it, a
  // last byte 07 gives 2147483647, while 0F sets all 32 bits and gives -1.
  const std::vector<Case> cases = {
      {"int cut short", {0x01, 0x02}, [](auto& r) { r.ReadInt(); }, true, "end of the stream"},
      {"string cut short", {0x01, 0x05, 0x61}, string, true, "String length 5 exceeds the 1 bytes left"},
      {"varint of 6 bytes", {0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, string, false, "7-bit"},
      {"negative length", {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, string, false, "Negative string length"},
      {"huge length", {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, string, true, "String length 2147483647"},
      {"huge list count", {0x01, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}, list, true, "List count 2147483647 exceeds the 1 bytes left"},
      {"huge dictionary count", {0x01, 0x00, 0x00, 0x00, 0x40}, dict, true, "Dictionary count 1073741824 exceeds"},
  };
  for (const Case& c : cases) {
    auto reader = ReaderOf(c.bytes, &Plain());
    try {
      c.read(*reader);
      ADD_FAILURE() << c.what << ": no failure";
    } catch (const BinaryFormatError& e) {
      // EndOfStreamError derives from BinaryFormatError and lands in the same handler, so the cast
      // finds out which of the two was thrown.
      EXPECT_EQ(dynamic_cast<const EndOfStreamError*>(&e) != nullptr, c.endOfStream) << c.what;
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message)) << c.what;
    }
  }
}

TEST(BinaryFormat, CutShortListKeepsWhatWasRead) {
  Bytes bytes = Written([](auto& w) { w.template WriteList<int>(std::vector<int>{1, 2, 3}); }, &Plain());
  // The full list takes 1 + 4 + 3 * 4 = 17 bytes. Cut to 15, ten remain after the count: two whole
  // integers and half of the third. A count of 3 does not exceed ten bytes, so the failure comes
  // only at the third element.
  bytes.resize(bytes.size() - 2);
  std::vector<int> list;
  EXPECT_THROW(ReaderOf(bytes, &Plain())->ReadList<int>(list), EndOfStreamError);
  // Elements go into the caller's list as they are read, and the exception does not take them
  // back.
  EXPECT_THAT(list, ElementsAre(1, 2));
}

}  // namespace
}  // namespace Torvane::Persistence
