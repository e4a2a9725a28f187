/*
 * Checks the lookup of types and enum values registered by macro, then the text and byte forms of
 * Guid and the slot reuse of OrderedDictionary. The sample types form a chain of a root, a
 * registered child and an unregistered grandchild, so lookups by name and by run-time type can be
 * told apart. The macros stand at namespace scope after each type, and the tests only read what
 * they set up.
 */
#include <gtest/gtest.h>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Codec.h"
#include "data_keepers/serialize/Record.h"

namespace Sample::Records {

enum class Colour { Red = 1, Blue = 2 };
TORVANE_ENUM(Colour, "Sample.Records.Colour", "Sample", {Colour::Red, "Red"}, {Colour::Blue, "Blue"});

// The virtual destructor makes the type polymorphic, so an object's real type can be found through
// a Shape reference.
struct Shape {
  virtual ~Shape() = default;
  int Id = 0;
  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Shape::Id);
  }
};
// void in the base position marks a record without a registered parent.
TORVANE_RECORD(Shape, void, "Sample.Records.Shape", "Sample");

struct Circle : Shape {
  float Radius = 0;
};
TORVANE_RECORD(Circle, Shape, "Sample.Records.Circle", "Sample");

// Inherits from a registered record without being one itself.
struct Unregistered : Circle {};

}  // namespace Sample::Records

namespace Common::IO::Serialize {
namespace {
using namespace Sample::Records;

TEST(RecordRegistry, RegisteredTypesResolveByNameAndRunTimeType) {
  // The lookup key joins the macro's two texts with a comma and a space.
  const RecordType* circle = RecordRegistry::FindByName("Sample.Records.Circle, Sample");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle, &TypeOf<Circle>());
  EXPECT_TRUE(circle->IsA(TypeOf<Shape>()));
  EXPECT_FALSE(TypeOf<Shape>().IsA(*circle));
  std::shared_ptr<Shape> s = std::static_pointer_cast<Shape>(circle->Create());
  EXPECT_EQ(RuntimeTypeOf(*s), circle);
  Unregistered u;
  // Viewed as a Shape, the object gives null rather than its nearest registered ancestor, Circle.
  EXPECT_EQ(RuntimeTypeOf<Shape>(u), nullptr);
  EXPECT_FALSE(IsRecordV<Unregistered>);
}

TEST(EnumInfo, NamesAndNumbers) {
  EXPECT_EQ(EnumName(Colour::Blue), "Blue");
  // A value without a name is written as its number, and ParseEnum accepts numbers as well as
  // names.
  EXPECT_EQ(EnumName(static_cast<Colour>(7)), "7");
  EXPECT_EQ(ParseEnum<Colour>("Red"), Colour::Red);
  EXPECT_EQ(ParseEnum<Colour>("2"), Colour::Blue);
  EXPECT_EQ(ParseEnum<Colour>("Green"), std::nullopt);
}

}  // namespace
}  // namespace Common::IO::Serialize

namespace Common {
namespace {

// The first three groups are stored low byte first, so 01020304 puts 04 at byte 0 and 0506 puts 06
// at byte 4. The last two keep text order, so byte 8 is 09. Parsing takes either letter case,
// printing gives lower case.
TEST(Guid, TextFormAndByteOrder) {
  Guid g = Guid::Parse("01020304-0506-0708-090A-0b0c0d0e0f10");
  EXPECT_EQ(g.ToString(), "01020304-0506-0708-090a-0b0c0d0e0f10");
  EXPECT_EQ(g.ToByteArray()[0], 0x04);
  EXPECT_EQ(g.ToByteArray()[4], 0x06);
  EXPECT_EQ(g.ToByteArray()[8], 0x09);
  EXPECT_FALSE(Guid::TryParse("01020304-0506-0708-090a-0b0c0d0e0f1"));
  EXPECT_FALSE(Guid::TryParse("01020304x0506-0708-090a-0b0c0d0e0f10"));
  Guid n = Guid::NewGuid();
  EXPECT_EQ(Guid::Parse(n.ToString()), n);
  // Character 14 opens the third group and holds the version digit, 4 for a random Guid.
  EXPECT_EQ(n.ToString()[14], '4');
}

// Iteration follows slots, not insertion order, and freed slots are reused last freed first.
TEST(OrderedDictionary, NewKeyTakesMostRecentlyFreedSlot) {
  DataKeepers::OrderedDictionary<int, std::string> d;
  for (int k : {1, 2, 3, 4}) d.Add(k, std::to_string(k));
  d.Remove(2);
  d.Remove(4);
  d.Add(5, "5");  // takes 4's slot
  d.Add(6, "6");  // takes 2's slot
  d.Add(7, "7");  // next unused slot
  std::vector<int> keys;
  for (auto& [k, v] : d) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{1, 6, 3, 5, 7}));
  EXPECT_THROW(d.Add(1, "again"), std::invalid_argument);
  EXPECT_FALSE(d.Remove(2));
  d.Clear();
  d.Add(9, "9");
  EXPECT_EQ(d.begin()->first, 9);
  EXPECT_EQ(d.size(), 1u);
}

// Removing the 500 even keys must not break the search for the odd ones.
TEST(OrderedDictionary, ManyKeysSurviveRehash) {
  DataKeepers::OrderedDictionary<int, int> d;
  for (int i = 0; i < 1000; ++i) d.Add(i, i * 2);
  for (int i = 0; i < 1000; i += 2) ASSERT_TRUE(d.Remove(i));
  for (int i = 1; i < 1000; i += 2) ASSERT_EQ(*d.Find(i), i * 2);
  EXPECT_EQ(d.size(), 500u);
  EXPECT_EQ(d.Find(0), nullptr);
}

}  // namespace
}  // namespace Common
