// Identity rules of PlayerId and the value semantics of Tile.
#include <gtest/gtest.h>

#include <unordered_set>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/DefeatReasonEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitClassEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

using namespace Torvane::CommonsEntity::CoreGame;
using Common::IO::Serialize::EnumName;

// A number is written as upper-case hex, a negative one as its 64-bit pattern, so -1 gives sixteen
// F. Text is kept exactly as given and also read as hex: "ff" gives 255. Text that is not plain
// hex, or does not fit 64 bits, gets the number -10. Seventeen F are too many, but twenty digits
// with leading zeros still give 1; a sign, a prefix or a space makes the text unreadable.
TEST(StatePlayerId, TextAndNumberConstruction) {
  struct Case {
    PlayerId id;
    std::string text;
    std::int64_t number;
  };
  const Case cases[] = {
      {PlayerId(255), "FF", 255},
      {PlayerId(0), "0", 0},
      {PlayerId(-1), "FFFFFFFFFFFFFFFF", -1},
      {PlayerId(std::int64_t{0x7FFFFFFFFFFFFFFF}), "7FFFFFFFFFFFFFFF", 0x7FFFFFFFFFFFFFFF},
      {PlayerId("OfflineUserId"), "OfflineUserId", -10},
      {PlayerId("FFFFFFFFFFFFFFFF"), "FFFFFFFFFFFFFFFF", -1},
      {PlayerId("FFFFFFFFFFFFFFFFF"), "FFFFFFFFFFFFFFFFF", -10},
      {PlayerId("00000000000000000001"), "00000000000000000001", 1},
      {PlayerId("ff"), "ff", 255},
      {PlayerId("5A3F"), "5A3F", 0x5A3F},
      {PlayerId(""), "", -10},
      {PlayerId("-1"), "-1", -10},
      {PlayerId("0x1"), "0x1", -10},
      {PlayerId(" 1"), " 1", -10},
      {PlayerId("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), "3f2504e0-4f89-11d3-9a0c-0305e82c3301", -10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.id.StrVal, c.text) << c.text;
    EXPECT_EQ(c.id.LongVal, c.number) << c.text;
    EXPECT_EQ(c.id.ToString(), c.text);
  }
  // The cast selects the constructor that takes a C string. Null is kept as "no text", apart from
  // the empty string, though both get the number -10.
  PlayerId fromNull(static_cast<const char*>(nullptr));
  EXPECT_FALSE(fromNull.StrVal.Get().has_value());
  EXPECT_EQ(fromNull.LongVal, -10);
}

// These identities carry numbers set on their own, not read from their text: Empty has 0, while
// PlayerId("") has -10. Code that compares LongVal would therefore tell apart ids that are equal
// by text.
TEST(StatePlayerId, FixedIdentities) {
  EXPECT_EQ(PlayerId::Empty().StrVal, "");
  EXPECT_EQ(PlayerId::Empty().LongVal, 0);
  EXPECT_EQ(PlayerId::OfflinePlayer().LongVal, -1);
  EXPECT_EQ(PlayerId::CityBot().StrVal, "CityBot");
  EXPECT_EQ(PlayerId::CityBot().LongVal, -2);
  EXPECT_EQ(PlayerId::LandBotPlayer().StrVal, "LandBotPlayer");
  EXPECT_EQ(PlayerId::LandBotPlayer().LongVal, -3);
  // Same text, different numbers: the same player.
  EXPECT_EQ(PlayerId::OfflinePlayer(), PlayerId("OfflineUserId"));
  EXPECT_NE(PlayerId::OfflinePlayer().LongVal, PlayerId("OfflineUserId").LongVal);
}

// Case matters and the stored number does not: "ff" and "FF" differ though both read as 255, while
// "A" with number 1 equals "A" with number 2.
TEST(StatePlayerId, EqualityRestsOnTextAlone) {
  EXPECT_NE(PlayerId::Empty(), PlayerId());  // "" against null
  EXPECT_EQ(PlayerId(), PlayerId());
  EXPECT_NE(PlayerId("ff"), PlayerId("FF"));  // both read as 255
  EXPECT_EQ(PlayerId(std::string("A"), 1), PlayerId(std::string("A"), 2));
  // Five ids go in and four remain: the second "ff" has another number but the same text. "FF",
  // the id without text and the empty text each count separately.
  std::unordered_set<PlayerId> set{PlayerId("ff"), PlayerId("FF"), PlayerId(std::string("ff"), 7), PlayerId(),
                                   PlayerId::Empty()};
  EXPECT_EQ(set.size(), 4u);
  EXPECT_EQ(PlayerId().GetHashCode(), 0);
  // Equal ids must hash alike, so the hash has to leave out the number just as equality does.
  EXPECT_EQ(PlayerId(std::string("A"), 1).GetHashCode(), PlayerId(std::string("A"), 9).GetHashCode());
}

// The eight bytes are those of the hex number, lowest first: the last pair of digits, 08, comes
// out as the first byte. Text that is not hex, and a missing text, give no bytes at all, so a
// caller cannot count on a length of eight.
TEST(StatePlayerId, ToByteArray) {
  EXPECT_EQ(PlayerId("1").ToByteArray(), (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PlayerId("0102030405060708").ToByteArray(), (std::vector<std::uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(PlayerId("CityBot").ToByteArray().empty());
  EXPECT_TRUE(PlayerId().ToByteArray().empty());
  // Read from the text, whatever the stored number says.
  EXPECT_EQ(PlayerId::CityBot().ToByteArray().size(), 0u);
}

// IsNone is wider than equality with Tile::None. The tile (5, -1) counts as none but does not
// equal (-1, -1), so code that may meet such tiles should ask IsNone. A default tile is the valid
// cell (0, 0), not none.
TEST(StateTile, NoneAndEquality) {
  EXPECT_TRUE(Tile(5, -1).IsNone());
  EXPECT_NE(Tile(5, -1), Tile::None);
  EXPECT_EQ(Tile(-1, -1), Tile::None);
  EXPECT_TRUE(Tile::None.IsNone());
  EXPECT_FALSE(Tile(0, 0).IsNone());
  EXPECT_EQ(Tile(), Tile(0, 0));
  EXPECT_EQ(Tile(3, 7).ToString(), "Tile 3,7");
  EXPECT_EQ(Tile::None.ToString(), "Tile -1,-1");
  EXPECT_EQ(Tile(1, 2) + Tile(3, -5), Tile(4, -3));
  EXPECT_EQ(Tile(1, 2) - Tile(3, -5), Tile(-2, 7));
}

// The straight-line distance is cut, not rounded: (2, 2) to the origin is about 2.83 and gives 2.
// From (5, 1) to (1, 4) the sides are 4 and 3, which gives exactly 5.
TEST(StateTile, DistanceTruncates) {
  struct Case {
    Tile a, b;
    int d;
  };
  const Case cases[] = {{{0, 0}, {3, 4}, 5}, {{0, 0}, {1, 1}, 1}, {{0, 0}, {0, 0}, 0},
                        {{2, 2}, {0, 0}, 2}, {{0, 0}, {99, 99}, 140}, {{5, 1}, {1, 4}, 5}};
  for (const auto& c : cases) EXPECT_EQ(c.a.Distance(c.b), c.d) << c.a.ToString() << " " << c.b.ToString();
}

// The hash is X * 100 + Y, so it tells tiles apart only while Y stays below 100: (1, 0) and (0,
// 100) both give 100. SortComparer orders by the same number and calls these two equal, so its
// result 0 does not prove that the tiles are the same.
TEST(StateTile, HashAndSortComparer) {
  EXPECT_EQ(Tile(3, 7).Hash(), 307);
  EXPECT_EQ(Tile(1, 0).Hash(), 100);
  EXPECT_EQ(Tile(0, 100).Hash(), 100);
  EXPECT_EQ(Tile::SortComparer(Tile(1, 0), Tile(0, 100)), 0);
  EXPECT_LT(Tile::SortComparer(Tile(0, 99), Tile(1, 0)), 0);
  EXPECT_GT(Tile::SortComparer(Tile(2, 0), Tile(1, 99)), 0);
  // The hash of std containers keeps colliding tiles apart.
  std::unordered_set<Tile> s{Tile(1, 0), Tile(0, 100)};
  EXPECT_EQ(s.size(), 2u);
}

// The numbers and the spellings are both pinned, so renumbering or renaming one of these entries
// fails here. IsLostAlUnits and IsLostAllUnits are two separate values, and merging them would
// break the comparison below.
TEST(StateEnums, NumbersAndNames) {
  using namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums;
  using Torvane::CommonsEntity::CoreGame::EndGame::DefeatReasonEnum;
  EXPECT_EQ(static_cast<int>(UnitClassEnum::None), 5);
  EXPECT_EQ(static_cast<int>(TechnologyEnum::Armories), 44);
  EXPECT_EQ(static_cast<int>(UnitTypeEnum::Catapult), 42);
  EXPECT_EQ(EnumName(UnitTypeEnum::QueenOfLife), "QueenOfLife");
  EXPECT_EQ(EnumName(DefeatReasonEnum::IsLostAlUnits), "IsLostAlUnits");
  EXPECT_NE(DefeatReasonEnum::IsLostAlUnits, DefeatReasonEnum::IsLostAllUnits);
  // A value outside the range prints as its number and parses back.
  EXPECT_EQ(EnumName(static_cast<UnitClassEnum>(9)), "9");
  // A number as text is accepted even if no entry has it, so parsing alone does not prove that a
  // value is a known one.
  EXPECT_EQ(Common::IO::Serialize::ParseEnum<UnitClassEnum>("9"), static_cast<UnitClassEnum>(9));
  EXPECT_EQ(Common::IO::Serialize::ParseEnum<TechnologyEnum>("Roads"), TechnologyEnum::Roads);
}
