/*
 * Pins the exact JSON text written for numbers, dates, records and keepers, and what the reader
 * makes of such text, of hand-edited text and of malformed text. Tests build sample records,
 * serialize them and compare with literal strings, so member order, spacing and number forms are
 * all part of the contract. Round trips read the text back and serialize the result again,
 * comparing the two texts rather than the objects. Type names are optional in the output, but a
 * member declared with a base class needs them to come back as its derived class. Failures are
 * expected as SerializationError, with a part of the message checked where the wording matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SerializationSamples.h"
#include "data_keepers/serialize/JsonSerialization.h"

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::JsonOut;
using Common::IO::Serialize::SerializationError;

// Writes unpacked text, since the third argument, the packing, is fixed at false. Packed text
// could not be compared with the literals below.
template <class T>
std::string Json(const T& v, bool types = false, bool indented = false) {
  return JsonSerialization::Serialization(v, indented, false, types);
}

TEST(JsonSerialization, NumberTexts) {
  struct Case {
    double Value;
    bool AsFloat;
    const char* Text;
  };
  // Whole numbers get ".0", so they still read as floating-point. Exponents begin at 1E+07 for
  // floats and at 1E+15 for doubles, so 1234567 and 123456789012345 are written out in full. On
  // the small side 0.0001 stays plain and 1e-5 becomes 1E-05; the exponent has at least two
  // digits.
  const Case cases[] = {
      {0.1, true, "0.1"},          {1, true, "1.0"},
      {-2.5, true, "-2.5"},        {1e7, true, "1E+07"},
      {1234567, true, "1234567.0"}, {3.4028234663852886e38, true, "3.4028235E+38"},
      {1e-5, true, "1E-05"},       {0.0001, true, "0.0001"},
      {0.1, false, "0.1"},         {0.30000000000000004, false, "0.30000000000000004"},
      {1e15, false, "1E+15"},      {123456789012345, false, "123456789012345.0"},
      {-0.0, false, "-0.0"},       {0, false, "0.0"},
      {1e-7, false, "1E-07"},      {5e-324, false, "5E-324"},
  };
  for (const auto& c : cases) {
    // Float cases are narrowed first, so 0.1 must come out as the short text of the nearest float,
    // not with the extra digits that float shows when widened to double.
    std::string text = c.AsFloat ? JsonOut::FormatFloat(static_cast<float>(c.Value)) : JsonOut::FormatDouble(c.Value);
    EXPECT_EQ(text, c.Text) << c.Value << (c.AsFloat ? "f" : "");
  }
  // JSON has no number token for NaN or the infinities, so they are written as quoted strings.
  EXPECT_EQ(Json(std::numeric_limits<double>::quiet_NaN()), "\"NaN\"");
  EXPECT_EQ(Json(std::numeric_limits<float>::infinity()), "\"Infinity\"");
  EXPECT_EQ(Json(-std::numeric_limits<double>::infinity()), "\"-Infinity\"");
}

TEST(JsonSerialization, ValueTexts) {
  Scalars s;
  s.B = true;
  s.I8 = -8;
  s.U8 = 200;
  s.I16 = -300;
  s.U16 = 60000;
  s.I32 = -5;
  s.U32 = 4000000000u;
  s.I64 = -9000000000LL;
  s.U64 = 18000000000000000000ull;
  s.F = 0.1f;
  s.D = 2;
  // The quote, the backslash, the newline and the control character must be escaped; é is written
  // as it is.
  s.S = "a\"b\\c\n\x01é";
  s.OI = 4;
  s.E = Kind::Slow;
  s.G = Common::Guid::Parse("01020304-0506-0708-090A-0B0C0D0E0F10");
  s.When = Common::DateTime(2024, 3, 5, 6, 7, 8, 500, Common::DateTimeKind::Utc);
  s.Span = Common::TimeSpan(1, 2, 3, 4, 500);
  s.Points = {{1, 2}};
  // Added as b, then a, and written in that order: the table is not sorted by key. The integer 3
  // becomes 3.0 because the values are doubles.
  s.Table.Add("b", 1.5);
  s.Table.Add("a", 3);
  // Enumerations are written as numbers, so Slow is 2. OS and Figure were not set, and null
  // members are left out.
  EXPECT_EQ(Json(s),
            R"({"B":true,"I8":-8,"U8":200,"I16":-300,"U16":60000,"I32":-5,"U32":4000000000,"I64":-9000000000,)"
            R"("U64":18000000000000000000,"F":0.1,"D":2.0,"S":"a\"b\\c\n\u0001é","OI":4,"E":2,)"
            R"("G":"01020304-0506-0708-090a-0b0c0d0e0f10","When":"2024-03-05T06:07:08.5Z","Span":"1.02:03:04.5000000",)"
            R"("Points":[{"X":1,"Y":2}],"Table":{"b":1.5,"a":3.0}})");
}

TEST(JsonSerialization, DatesAndDurations) {
  using Common::DateTime;
  using Common::DateTimeKind;
  using Common::TimeSpan;
  struct DateCase {
    DateTime Value;
    const char* Text;
  };
  // A tick is 100 ns, so 1234 ticks after midnight give .0001234, and a fraction of zero is left
  // out. The suffix carries the kind: Z for Utc, nothing for Unspecified. It must survive reading
  // as well as the ticks do.
  const DateCase dates[] = {
      {DateTime(2020, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc), "2020-01-02T03:04:05Z"},
      {DateTime(2020, 1, 2, 3, 4, 5, 0, DateTimeKind::Unspecified), "2020-01-02T03:04:05"},
      {DateTime(DateTime(2020, 2, 29).Ticks() + 1234, DateTimeKind::Utc), "2020-02-29T00:00:00.0001234Z"},
      {DateTime(1, 1, 1), "0001-01-01T00:00:00"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : dates) {
    EXPECT_EQ(c.Value.ToIsoString(), c.Text);
    auto back = DateTime::TryParseIso(c.Text);
    ASSERT_TRUE(back) << c.Text;
    EXPECT_EQ(back->Ticks(), c.Value.Ticks());
    EXPECT_EQ(back->Kind(), c.Value.Kind());
  }
  DateTime local = DateTime(2021, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
  std::string text = local.ToIsoString();
  // 19 characters of date and time plus 6 of offset, which puts the sign at index 19. The offset's
  // value depends on the machine, so the test checks its shape only.
  ASSERT_EQ(text.size(), 25u) << text;  // with the machine's offset, such as +00:00
  EXPECT_TRUE(text[19] == '+' || text[19] == '-');
  EXPECT_EQ(DateTime::TryParseIso(text)->Ticks(), local.Ticks());
  // Noon at two hours ahead of UTC is 10:00 UTC.
  EXPECT_EQ(DateTime::TryParseIso("2021-06-01T12:00:00+02:00")->ToUniversalTime().Hour(), 10);
  // In turn: a 29 February outside a leap year, a date without a time, hour 24, a point with no
  // digits after it, and no date at all.
  for (const char* bad : {"2021-02-29T00:00:00", "2021-01-01", "2021-01-01T24:00:00", "2021-01-01T00:00:00.", "x"}) {
    EXPECT_FALSE(DateTime::TryParseIso(bad)) << bad;
  }

  struct SpanCase {
    TimeSpan Value;
    const char* Text;
  };
  // The day count appears only when it is not zero, and a fraction always has seven digits. One
  // minus sign covers the whole duration. MinValue is one tick larger in size than MaxValue (5808
  // against 5807 at the end), so its text cannot be read by negating a positive 64-bit value.
  const SpanCase spans[] = {
      {TimeSpan(), "00:00:00"},
      {TimeSpan(0, 1, 2, 3), "01:02:03"},
      {TimeSpan(3, 4, 5, 6, 0), "3.04:05:06"},
      {TimeSpan(1234567), "00:00:00.1234567"},
      {-TimeSpan(1, 0, 0, 1, 500), "-1.00:00:01.5000000"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : spans) {
    EXPECT_EQ(c.Value.ToString(), c.Text);
    EXPECT_EQ(TimeSpan::TryParse(c.Text), c.Value) << c.Text;
  }
  // Beyond the largest duration, also where the day count alone would wrap 64 bits.
  for (const char* bad : {"1:00:00", "00:60:00", "00:00:00.12345678", "-", "1.", "00:00",
                          "10675199.02:48:05.4775808", "10675200.00:00:00", "30000000.00:00:00",
                          "-30000000.00:00:00"}) {
    // A day is 864,000,000,000 ticks, so 30000000 days are about 2.59e19, past 2^64 (about
    // 1.84e19). The wrapped product, about 7.5e18, would pass for a valid duration if only the
    // result were checked.
    EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
  }
}

// The same weapon stands in Items and in Main, next to an empty slot, so the texts show how shared
// objects and null elements are written.
std::shared_ptr<Bag> SampleBag() {
  auto bag = std::make_shared<Bag>();
  auto w = std::make_shared<Weapon>();
  w->Id = Common::Guid::Parse("00000001-0000-0000-0000-000000000000");
  w->Name = "Axe";
  w->Count = 2;
  w->Damage = 1.5f;
  w->Range = 3;
  w->Speed = Kind::Slow;
  bag->Items.push_back(w);
  bag->Items.push_back(nullptr);
  bag->Main = w;
  bag->Counts.Add(Kind::Fast, 1);
  bag->Where = {3, 4};
  bag->Coins.RawValue() = 3;
  // Cache and Hidden get values that differ from the constructor's, so that a leak into the JSON
  // text would show in the comparisons.
  bag->Cache = 99;
  bag->Hidden = "h";
  return bag;
}

TEST(JsonSerialization, RecordTextsWithAndWithoutTypeNames) {
  auto bag = SampleBag();
  // A null element of a list stays as null, since dropping it would shift the others, while the
  // null value of Title is left out. Cache and Hidden do not appear.
  EXPECT_EQ(Json(bag),
            R"({"Items":[{"Id":"00000001-0000-0000-0000-000000000000","Name":"Axe","Count":2,"Damage":1.5,"Range":3.0,)"
            R"("Speed":2,"Kind":1},null],"Main":{"Id":"00000001-0000-0000-0000-000000000000","Name":"Axe","Count":2,)"
            R"("Damage":1.5,"Range":3.0,"Speed":2,"Kind":1},"Counts":{"Fast":1},"Where":{"X":3,"Y":4},"Fixed":[7],)"
            R"("Coins":{"Value":3,"Updating":false},"Title":{"Updating":false}})");
  // With type names each object begins with "$type", and a list turns into an object with its
  // elements under "$values".
  std::string typed = Json(bag, true);
  EXPECT_EQ(typed,
            R"({"$type":"Sample.Forms.Bag, Sample","Items":{"$type":"System.Collections.Generic.List`1[[Sample.Forms.Item, Sample]], mscorlib",)"
            R"("$values":[{"$type":"Sample.Forms.Weapon, Sample","Id":"00000001-0000-0000-0000-000000000000","Name":"Axe",)"
            R"("Count":2,"Damage":1.5,"Range":3.0,"Speed":2,"Kind":1},null]},"Main":{"$type":"Sample.Forms.Weapon, Sample",)"
            R"("Id":"00000001-0000-0000-0000-000000000000","Name":"Axe","Count":2,"Damage":1.5,"Range":3.0,"Speed":2,"Kind":1},)"
            R"("Counts":{"$type":"System.Collections.Generic.Dictionary`2[[Sample.Forms.Kind, Sample],[System.Int32, mscorlib]], mscorlib",)"
            R"("Fast":1},"Where":{"$type":"Sample.Forms.Point, Sample","X":3,"Y":4},)"
            R"("Fixed":{"$type":"System.Collections.Generic.List`1[[System.Int32, mscorlib]], mscorlib","$values":[7]},)"
            R"("Coins":{"$type":"Common.DataKeepers.IntHolder, Torvane.CommonsEntity","Value":3,"Updating":false},)"
            R"("Title":{"$type":"Common.DataKeepers.StringHolder, Torvane.CommonsEntity","Updating":false}})");
  // Shared objects are written once per reference and read back as separate objects.
  auto back = JsonSerialization::Deserialization<Bag>(typed);
  ASSERT_TRUE(back && back->Main && back->Items[0]);
  EXPECT_NE(back->Main, back->Items[0]);
  EXPECT_EQ(back->Items[1], nullptr);
  EXPECT_EQ(back->Fixed, (std::vector<int>{7, 7}));  // read in place: appended to what the constructor made
  // Undoes the doubled list, so that the text can be compared with the first one.
  back->Fixed = {7};
  EXPECT_EQ(Json(back, true), typed);
  auto weapon = std::dynamic_pointer_cast<Weapon>(back->Main);
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->Damage, 1.5f);
  // The constructor's value, not the 99 of the source, which was never written.
  EXPECT_EQ(back->Cache, -1);
  EXPECT_EQ(back->Hidden, "");
  EXPECT_TRUE(back->Restored);
}

TEST(JsonSerialization, IndentedLayout) {
  auto bag = std::make_shared<Bag>();
  bag->Counts.Add(Kind::Slow, 2);
  // Two spaces per level. An empty list stays on one line as [], and the null Main is left out
  // here too.
  EXPECT_EQ(JsonSerialization::Serialization(bag, true, false, false),
            "{\n"
            "  \"Items\": [],\n"
            "  \"Counts\": {\n"
            "    \"Slow\": 2\n"
            "  },\n"
            "  \"Where\": {\n"
            "    \"X\": 0,\n"
            "    \"Y\": 0\n"
            "  },\n"
            "  \"Fixed\": [\n"
            "    7\n"
            "  ],\n"
            "  \"Coins\": {\n"
            "    \"Value\": 0,\n"
            "    \"Updating\": false\n"
            "  },\n"
            "  \"Title\": {\n"
            "    \"Updating\": false\n"
            "  }\n"
            "}");
}

TEST(JsonSerialization, NullRootsAndEmptyText) {
  std::shared_ptr<Bag> none;
  EXPECT_EQ(Json(none), "null");
  EXPECT_EQ(JsonSerialization::Deserialization<Bag>("null"), nullptr);
  // Empty text reads as null for a record and as 0 for a number, with no error.
  EXPECT_EQ(JsonSerialization::Deserialization<Bag>(""), nullptr);
  // A null root survives packing too.
  EXPECT_EQ(JsonSerialization::Deserialization<Bag>(JsonSerialization::Serialization(none, false, true, true)), nullptr);
  EXPECT_EQ(JsonSerialization::Deserialization<int>(""), 0);
  EXPECT_EQ(JsonSerialization::Deserialization<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
}

TEST(JsonSerialization, ReaderMatchesNamesAndKeepsConstructedValues) {
  // "count" finds Count although the case differs, and an unknown member is skipped with
  // everything nested in it.
  auto item = JsonSerialization::Deserialization<Item>(R"({"count":5,"Unknown":{"deep":[1,2]},"Name":null})");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Count, 5);
  EXPECT_FALSE(item->Name);
  // The exact name wins over a case-insensitive match.
  item = JsonSerialization::Deserialization<Item>(R"({"count":5,"Count":6})");
  EXPECT_EQ(item->Count, 6);
  // A null for the struct member Where is accepted instead of failing the read.
  auto bag = JsonSerialization::Deserialization<Bag>(R"({"Where":null,"Coins":{"Value":4,"Updating":true},"Cache":5,"Hidden":"x"})");
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->Coins.RawValue(), 4);
  EXPECT_TRUE(bag->Coins.RawUpdating());
  EXPECT_EQ(bag->Cache, -1);      // not serialized: never read
  EXPECT_EQ(bag->Hidden, "");     // not in JSON: never read
  // Not named in the text, so the constructor's list stays as it was.
  EXPECT_EQ(bag->Fixed, (std::vector<int>{7}));
  // A written-only property is skipped on read.
  auto w = JsonSerialization::Deserialization<Item>(R"({"$type":"Sample.Forms.Weapon, Sample","Kind":2,"Speed":1})");
  ASSERT_TRUE(std::dynamic_pointer_cast<Weapon>(w));
  EXPECT_EQ(std::dynamic_pointer_cast<Weapon>(w)->Speed, Kind::Fast);
  // Enumeration values may also be given by name.
  w = JsonSerialization::Deserialization<Item>(R"({"$type":"Sample.Forms.Weapon, Sample","Speed":"Slow"})");
  EXPECT_EQ(std::dynamic_pointer_cast<Weapon>(w)->Speed, Kind::Slow);
}

TEST(JsonSerialization, CommentsAreSkipped) {
  // Hand-edited files carry line and block comments anywhere between tokens, also before
  // "$type" and inside the observable collections.
  const char* text = R"({ // a bag
    /* the first member */ "Items": [ // weapons
      {"$type": /* type */ "Sample.Forms.Weapon, Sample", "Damage": 2.5 /* per strike */},
      null // an empty slot
    ],
    "Counts": {"Fast": 2 /* two */, /* none slow */ "Slow": 0},
    "Coins": {"Value": 4} // last
  }
  // trailing)";
  auto bag = JsonSerialization::Deserialization<Bag>(text);
  ASSERT_TRUE(bag);
  ASSERT_EQ(bag->Items.size(), 2u);
  auto w = std::dynamic_pointer_cast<Weapon>(bag->Items[0]);
  ASSERT_TRUE(w);
  EXPECT_FLOAT_EQ(w->Damage, 2.5f);
  EXPECT_EQ(bag->Counts.size(), 2u);
  EXPECT_EQ(bag->Coins.RawValue(), 4);
  const Common::IO::Serialize::RecordType* rt = nullptr;
  // A line comment stands between the colon and the type name. The line break inside the raw
  // string ends it; without that break the rest of the text would belong to the comment.
  auto untyped = JsonSerialization::Deserialization(R"({/**/"$type"://
"Sample.Forms.Weapon, Sample"})", Common::IO::Serialize::TypeOf<Item>(), &rt);
  EXPECT_EQ(rt, &Common::IO::Serialize::TypeOf<Weapon>());
  // A block comment that is never closed is an error, not a quiet end of the text.
  EXPECT_THROW(JsonSerialization::Deserialization<Bag>("{/* never closed }"), SerializationError);
}

TEST(JsonSerialization, RoundTripOfEveryValueKind) {
  auto s = std::make_shared<Scalars>();
  s->B = true;
  s->I8 = -128;
  s->U8 = 255;
  s->I16 = -32768;
  s->U16 = 65535;
  s->I32 = std::numeric_limits<int>::min();
  s->U32 = 4294967295u;
  s->I64 = std::numeric_limits<std::int64_t>::min();
  s->U64 = std::numeric_limits<std::uint64_t>::max();
  s->F = 3.4028235e38f;
  s->D = 1.0 / 3;
  s->S = "Ünïcödé \u2028 ok";
  // An empty string is not null: it must be written and come back as "", which is checked on its
  // own below.
  s->OS = "";
  s->E = Kind::Fast;
  s->G = Common::Guid::NewGuid();
  // One tick past a full second, the smallest fraction the text can hold.
  s->When = Common::DateTime(Common::DateTime(1999, 12, 31, 23, 59, 59).Ticks() + 1, Common::DateTimeKind::Utc);
  s->Span = -Common::TimeSpan(1);
  s->Points = {{1, 2}, {-3, 4}};
  // NaN is not equal to itself, so a comparison of members would fail even after a perfect round
  // trip; comparing texts avoids that.
  s->Table.Add("x", std::nan(""));
  auto sq = std::make_shared<Square>();
  sq->Side = 2;
  sq->Label = "sq";
  s->Figure = sq;
  // Without type names an abstract member cannot be made again.
  EXPECT_THROW(JsonSerialization::Deserialization<Scalars>(JsonSerialization::Serialization(s)), SerializationError);
  for (bool types : {false, true}) {
    // Figure is of an abstract type, so it can only take part when type names are written.
    s->Figure = types ? sq : nullptr;
    for (bool packed : {false, true}) {
      std::string text = JsonSerialization::Serialization(s, false, packed, types);
      // The reader is not told whether the text is packed; it finds out from the text itself.
      auto r = JsonSerialization::Deserialization<Scalars>(text);
      ASSERT_TRUE(r);
      EXPECT_EQ(JsonSerialization::Serialization(r, false, false, true), JsonSerialization::Serialization(s, false, false, true));
      EXPECT_EQ(r->OS, std::optional<std::string>(""));
      if (types) {
        // A side of 2 gives 4, so the object read back is a real Square and not just a Shape with
        // a label.
        EXPECT_EQ(r->Figure->Area(), 4);
      }
    }
  }
}

// The caller knows the type only at run time: it gets an untyped pointer, and rt names the record
// type that was really made.
TEST(JsonSerialization, UntypedReadByRecordType) {
  const Common::IO::Serialize::RecordType* rt = nullptr;
  auto p = JsonSerialization::Deserialization(R"({"$type":"Sample.Forms.Square, Sample","Side":3})",
                                              Common::IO::Serialize::TypeOf<Shape>(), &rt);
  // Must hold before the cast below, which does no check of its own: casting to the wrong class
  // would be undefined behaviour.
  ASSERT_EQ(rt, &Common::IO::Serialize::TypeOf<Square>());
  EXPECT_EQ(static_cast<Square*>(p.get())->Side, 3);
  EXPECT_EQ(JsonSerialization::Deserialization("", Common::IO::Serialize::TypeOf<Shape>()), nullptr);
}

TEST(JsonSerialization, HostileOrMalformedTextFailsClearly) {
  struct Case {
    const char* Text;
    const char* Message;  // a part of the error text
  };
  // "$type" has to be the first member, because the object must be made before its members can be
  // filled. A known type is not enough: Point exists but is no Item. Errors in values name the
  // path to the member, such as .Items[0].Count.
  const Case cases[] = {
      {R"({"Main":{"$type":"Sample.Forms.Nope, Sample"}})", "Unknown \"$type\""},
      {R"({"Main":{"$type":"Sample.Forms.Point, Sample"}})", "does not fit"},
      {R"({"Main":{"Count":1,"$type":"Sample.Forms.Weapon, Sample"}})", "first member"},
      {R"({"Main":{"$type":5}})", "must be a string"},
      {R"({"Items":[{"Count":"many"}]})", ".Items[0].Count: expected an integer"},
      {R"({"Coins":{"Value":1.5}})", ".Coins.Value: expected an integer"},
      {R"({"Where":{"X":99999999999}})", "out of range"},
      {R"({"Counts":{"Green":1}})", "not a value of the enumeration"},
      {R"({"Counts":{"Fast":1,"Fast":2}})", ""},
      {R"({"Items":[1]})", "expected an object"},
      {R"({"Main":)", "Malformed JSON"},
      {R"({"Items":{"$type":"x"}})", "$values"},
  };
  for (const auto& c : cases) {
    try {
      JsonSerialization::Deserialization<Bag>(c.Text);
      if (std::string(c.Message).empty()) continue;  // a repeated key keeps the last value
      ADD_FAILURE() << "no error for " << c.Text;
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Text << " -> " << e.what();
    }
  }
  EXPECT_THROW(JsonSerialization::Deserialization<Shape>(R"({"Label":"x"})"), SerializationError);  // abstract
  // 100,000 open lists: the reader must stop with an error rather than use up the stack.
  std::string deep(100000, '[');
  EXPECT_THROW(JsonSerialization::Deserialization<std::vector<int>>(deep), SerializationError);
  // Text that begins with neither brace nor bracket is packed text.
  EXPECT_THROW(JsonSerialization::Deserialization<Bag>(" {}"), PackedTextError);
}

TEST(JsonSerialization, ReferenceLoopIsRefused) {
  auto a = std::make_shared<Node>();
  a->Next = std::make_shared<Node>();
  // The second node points back to the first, so a writer that simply followed Next would never
  // end.
  a->Next->Next = a;
  EXPECT_THROW(Json(a), SerializationError);
  a->Next->Next = nullptr;  // break the loop so the test does not leak
  auto shared = std::make_shared<Node>();
  auto b = std::make_shared<Node>();
  b->Next = shared;
  // A node that is held in two places but not inside itself is no loop and is written as usual;
  // the null Next at the end is left out.
  EXPECT_EQ(Json(b), R"({"Value":0,"Next":{"Value":0}})");
}

}  // namespace
}  // namespace Torvane::Utils::Serializable

namespace Torvane::Utils::Serializable {
namespace {

using namespace Sample::Forms;
using Common::IO::Serialize::SerializationError;

TEST(JsonSerialization, KeeperForms) {
  auto k = std::make_shared<Keepers>();
  auto a = std::make_shared<Item>();
  a->Id = Common::Guid::Parse("0000000a-0000-0000-0000-000000000000");
  auto b = std::make_shared<Weapon>();
  b->Id = Common::Guid::Parse("0000000b-0000-0000-0000-000000000000");
  k->Numbers.RawList() = {1, 2};
  k->ById.RawDictionary().Add(a->Id, a);
  k->ById.RawDictionary().Add(b->Id, b);
  // The same item is also in ById; the text holds it in full in both places.
  k->Chosen.RawValue() = a;
  k->Gems.RawValue() = 12;
  // ById becomes one flat array of key, value, key, value, not a JSON object. The observable lists
  // are bare arrays, and the holders are objects with Value and Updating.
  const char* plain =
      R"({"Numbers":[1,2],"Things":[],"ById":["0000000a-0000-0000-0000-000000000000",{"Id":"0000000a-0000-0000-0000-000000000000",)"
      R"("Count":0},"0000000b-0000-0000-0000-000000000000",{"Id":"0000000b-0000-0000-0000-000000000000","Count":0,"Damage":0.0,)"
      R"("Range":0.0,"Speed":0,"Kind":1}],"Places":[],"Chosen":{"Value":{"Id":"0000000a-0000-0000-0000-000000000000",)"
      R"("Count":0},"Updating":false},"Gems":{"Value":12,"Updating":false}})";
  EXPECT_EQ(JsonSerialization::Serialization(k), plain);
  // Only records and holders gain a "$type". The observable collections stay bare arrays even
  // here, though the items inside them are typed.
  const char* typed =
      R"({"$type":"Sample.Forms.Keepers, Sample","Numbers":[1,2],"Things":[],"ById":["0000000a-0000-0000-0000-000000000000",)"
      R"({"$type":"Sample.Forms.Item, Sample","Id":"0000000a-0000-0000-0000-000000000000","Count":0},)"
      R"("0000000b-0000-0000-0000-000000000000",{"$type":"Sample.Forms.Weapon, Sample","Id":"0000000b-0000-0000-0000-000000000000",)"
      R"("Count":0,"Damage":0.0,"Range":0.0,"Speed":0,"Kind":1}],"Places":[],)"
      R"("Chosen":{"$type":"Common.DataKeepers.Holder`1[[Sample.Forms.Item, Sample]], Torvane.CommonsEntity",)"
      R"("Value":{"$type":"Sample.Forms.Item, Sample","Id":"0000000a-0000-0000-0000-000000000000","Count":0},"Updating":false},)"
      R"("Gems":{"$type":"Common.DataKeepers.SecretIntHolder, Torvane.CommonsEntity","Value":12,"Updating":false}})";
  EXPECT_EQ(JsonSerialization::Serialization(k, false, false, true), typed);

  auto r = JsonSerialization::Deserialization<Keepers>(typed);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Numbers.RawList(), (std::vector<int>{1, 2}));
  ASSERT_EQ(r->ById.RawDictionary().size(), 2u);
  // The weapon is held as an Item, so its class survives only through its "$type".
  EXPECT_TRUE(std::dynamic_pointer_cast<Weapon>(*r->ById.RawDictionary().Find(b->Id)));
  EXPECT_EQ(r->Chosen.RawValue()->Id, a->Id);
  EXPECT_EQ(r->Gems.RawValue(), 12);
  // Reading also ties the list to the record that holds it, which the text does not say.
  EXPECT_EQ(r->Numbers.Owner, r.get());
  EXPECT_EQ(JsonSerialization::Serialization(r, false, false, true), typed);
}

TEST(JsonSerialization, KeeperReadFailures) {
  // The flat form brings its own errors: an odd number of elements leaves a key without a value,
  // and the same key twice is refused here, unlike a repeated name in a JSON object.
  const char* cases[] = {
      R"({"ById":["0000000a-0000-0000-0000-000000000000"]})",                                    // key without value
      R"({"ById":["0000000a-0000-0000-0000-000000000000",null,"0000000a-0000-0000-0000-000000000000",null]})",  // key twice
      R"({"Places":[5,{}]})",                                                                    // not a known key... 5 is a number key
      R"({"Numbers":{"$values":[1]}})",                                                          // observable lists are bare arrays
      R"({"Gems":{"Value":"x"}})",
  };
  int failures = 0;
  for (const char* c : cases) {
    try {
      JsonSerialization::Deserialization<Keepers>(c);
    } catch (const SerializationError&) {
      // Four of the five texts must fail. An exception of another type is not caught, so it fails
      // the test.
      ++failures;
    }
  }
  EXPECT_EQ(failures, 4);  // the enumeration key 5 is a valid number
  try {
    // The array is empty, so the refusal comes from the value type alone and not from any element.
    JsonSerialization::Deserialization<Common::DataKeepers::ObsDictionary<int, std::vector<int>>>("[]");
    ADD_FAILURE() << "a list value type was accepted";
  } catch (const SerializationError& e) {
    // The whole message is compared, so no member path may be added to it.
    EXPECT_STREQ(e.what(), "Collection in dictionary not supported");
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
