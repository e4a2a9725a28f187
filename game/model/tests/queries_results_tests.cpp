// Result records of combat and path finding.
#include <gtest/gtest.h>

#include "model/results/FoundPath.h"
#include "model/results/RangeDamage.h"
#include "model/results/StrikeEntity.h"
#include "model/state/unit/Unit.h"

using namespace Torvane::CommonsEntity;
using CoreGame::Tile;

// Builds three result records in memory and checks what they report: the debug text of a path, the
// type names registered for serialization, and the attacker list and damage table of a strike. The
// cases share no state, so they can run in any order.
TEST(QueriesFoundPath, DebugTextShowsEndsAndLength) {
  PathFinder::FoundPath path;
  EXPECT_EQ(path.DebugText(), "Tile 0,0 -> Tile 0,0 (0)");
  path.StartPoint = Tile(1, 2);
  path.EndPoint = Tile(3, 4);
  // The number in brackets counts the tiles in Path with both ends included, so these three tiles
  // give (3), not the two steps between them.
  path.Path = {Tile(1, 2), Tile(2, 3), Tile(3, 4)};
  EXPECT_EQ(path.DebugText(), "Tile 1,2 -> Tile 3,4 (3)");
}

TEST(QueriesRangeDamage, RegisteredUnderItsStoredName) {
  namespace S = Common::IO::Serialize;
  EXPECT_EQ(S::TypeOf<RangeAttack::RangeDamage>().FullName,
            "Torvane.CommonsEntity.RangeAttack.RangeDamage, Torvane.CommonsEntity");
  EXPECT_EQ(S::TypeOf<PathFinder::FoundPath>().FullName,
            "Torvane.CommonsEntity.PathFinder.FoundPath, Torvane.CommonsEntity");
  const RangeAttack::RangeDamage hit(CoreGame::PlayerId("5A"), Common::Guid::NewGuid(), 7,
                                     CoreGame::CoreGameEnums::UnitTypeEnum::Archer);
  EXPECT_EQ(hit.PlayerId.ToString(), "5A");
  EXPECT_EQ(hit.Damage, 7);
}

TEST(QueriesStrikeEntity, AttackersOnceAndDamageSummedPerUnitObject) {
  auto a = std::make_shared<CoreGame::Unit>();
  auto b = std::make_shared<CoreGame::Unit>();
  // A second object with the same id is another key: the table is keyed by the object.
  auto aTwin = std::make_shared<CoreGame::Unit>();
  aTwin->Id = a->Id;

  MeleeBattle::StrikeEntity strike;
  strike.AddAttacker(a);
  strike.AddAttacker(b);
  // The repeated attacker must neither add an entry nor move the first one, so the list stays a,
  // b.
  strike.AddAttacker(a);
  ASSERT_EQ(strike.Attackers.size(), 2u);
  EXPECT_EQ(strike.Attackers[0], a);
  EXPECT_EQ(strike.Attackers[1], b);

  strike.AddDamage(a, 3);
  strike.AddDamage(b, 1);
  strike.AddDamage(a, 4);
  strike.AddDamage(aTwin, 2);
  EXPECT_EQ(strike.ReceivedDamages.size(), 3u);
  // Damage adds up per key: 3 + 4 = 7. The 2 dealt to aTwin stays apart, while a table keyed by id
  // would give 9 here.
  EXPECT_EQ(strike.ReceivedDamages.At(a), 7);
  EXPECT_EQ(strike.ReceivedDamages.At(b), 1);
  EXPECT_EQ(strike.ReceivedDamages.At(aTwin), 2);
}
